// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/xsettings.h"

#include "platform/x11_window.h"

#include <QtEndian>
#include <xcb/xcb.h>

#include <cstdlib>

namespace tempovane {
namespace {

// Reads the numbers of the value in its own byte order, and fails on the
// first read past its end.
class Reader {
public:
    explicit Reader(const QByteArray& data) : m_data(data) {}
    // The position moves on even when the read fails, so the reads after a failed one fail too.
    bool take(qsizetype count) { return (m_at += count) <= m_data.size(); }
    bool setOrder()
    {
        // The first byte gives the byte order, 0 for little-endian and 1 for big-endian; any other
        // value is refused.
        if (m_data.isEmpty() || (m_data[0] != 0 && m_data[0] != 1))
            return false;
        m_bigEndian = m_data[0] == 1;
        // Steps over the order byte and the three unused bytes after it.
        return take(4);
    }
    std::optional<quint32> card32() { return number<quint32>(); }
    std::optional<quint16> card16() { return number<quint16>(); }
    std::optional<quint8> card8() { return number<quint8>(); }
    // Bytes padded to a multiple of four.
    std::optional<QByteArray> bytes(quint32 count)
    {
        const qsizetype start = m_at;
        // A count of 5 takes 5 + 3 = 8 bytes, and a count of 8 takes no padding because of the
        // outer remainder. The count is widened before the addition, so that a huge 32-bit length
        // does not wrap round on a 64-bit platform.
        if (!take(qsizetype(count) + (4 - count % 4) % 4))
            return std::nullopt;
        // The padding is skipped but not returned.
        return m_data.mid(start, count);
    }

private:
    template <typename T>
    std::optional<T> number()
    {
        const qsizetype start = m_at;
        if (!take(sizeof(T)))
            return std::nullopt;
        const auto* p = reinterpret_cast<const uchar*>(m_data.constData() + start);
        // These functions read from a plain byte pointer, so the number need not be aligned in
        // memory.
        return m_bigEndian ? qFromBigEndian<T>(p) : qFromLittleEndian<T>(p);
    }

    // Only a reference is kept, so the bytes must outlive the reader.
    const QByteArray& m_data;
    qsizetype m_at = 0;
    bool m_bigEndian = false;
};

enum SettingType : quint8 { Integer = 0, String = 1, Color = 2 };

} // namespace

std::optional<QVariantMap> parseXSettings(const QByteArray& value)
{
    Reader reader(value);
    if (!reader.setOrder() || !reader.card32())  // the serial
        return std::nullopt;
    const std::optional<quint32> count = reader.card32();
    if (!count)
        return std::nullopt;
    QVariantMap settings;
    // The count is not checked beforehand. Each setting takes at least 12 bytes, so a count too
    // large for the value soon ends in a failed read, and the whole value is refused.
    for (quint32 i = 0; i < *count; ++i) {
        const std::optional<quint8> type = reader.card8();
        // One unused byte follows the type.
        if (!type || !reader.take(1))
            return std::nullopt;
        const std::optional<quint16> nameLength = reader.card16();
        if (!nameLength)
            return std::nullopt;
        const std::optional<QByteArray> name = reader.bytes(*nameLength);
        if (!name || !reader.card32())  // the serial of its last change
            return std::nullopt;
        const QString key = QString::fromUtf8(*name);
        switch (*type) {
        case Integer: {
            const std::optional<quint32> number = reader.card32();
            if (!number)
                return std::nullopt;
            // The 32 bits are taken as signed: 0xFFFFFFFF becomes -1.
            settings.insert(key, int(qint32(*number)));
            break;
        }
        case String: {
            const std::optional<quint32> length = reader.card32();
            // A missing length and a text that runs past the end both leave this empty, so one
            // test covers them.
            const std::optional<QByteArray> text = length ? reader.bytes(*length) : std::nullopt;
            if (!text)
                return std::nullopt;
            settings.insert(key, QString::fromUtf8(*text));
            break;
        }
        case Color:
            // A colour is four 16-bit numbers; its 8 bytes are stepped over so that the next
            // setting is read from its start.
            if (!reader.take(8))
                return std::nullopt;
            break;
        default:
            // The size of a value of unknown type is not known either, so the start of the next
            // setting cannot be found.
            return std::nullopt;
        }
    }
    // Where a name occurs twice the later value has replaced the earlier one. Bytes after the last
    // setting are ignored.
    return settings;
}

DesktopSoundSettings soundSettingsOf(const QVariantMap& settings)
{
    DesktopSoundSettings sound;
    const QVariant theme = settings.value(QStringLiteral("Net/SoundThemeName"));
    // The type is tested first because QVariant would turn an integer into text. An empty name
    // counts as nothing said.
    if (theme.typeId() == QMetaType::QString && !theme.toString().isEmpty())
        sound.themeName = theme.toString();
    const QVariant enabled = settings.value(QStringLiteral("Net/EnableEventSounds"));
    // Any number but 0 means enabled; a value of another type leaves the answer open.
    if (enabled.typeId() == QMetaType::Int)
        sound.enabled = enabled.toInt() != 0;
    return sound;
}

// Asks the server anew at each call, in up to four round trips, and keeps nothing, so a changed
// setting shows only at the next call.
DesktopSoundSettings desktopSoundSettings()
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return {};
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (!screen)
        return {};
    // The manager of the first screen owns its selection and keeps the
    // settings on its own window.
    const xcb_atom_t selection = internAtom(c, "_XSETTINGS_S0");
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const xcb_window_t manager = owner ? owner->owner : XCB_NONE;
    std::free(owner);
    if (manager == XCB_NONE)
        return {};
    const xcb_atom_t property = internAtom(c, "_XSETTINGS_SETTINGS");
    // The length is in units of four bytes, so up to 262144 bytes are read. If the manager has
    // gone since the last request, there is no reply and the value stays empty.
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, manager, property, property, 0, 1 << 16), nullptr);
    QByteArray value;
    if (reply && reply->format == 8)
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    // An empty value fails at the byte order, so a missing property ends in the same empty answer
    // as a malformed one.
    const std::optional<QVariantMap> settings = parseXSettings(value);
    return settings ? soundSettingsOf(*settings) : DesktopSoundSettings{};
}

} // namespace tempovane
