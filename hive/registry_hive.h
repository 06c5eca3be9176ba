#pragma once

#include "core/registry.h"
#include "hive/reg_file_format.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace tempovane {

// Identifies one version of a file cheaply: any field changing means someone
// has written the file since.
struct HiveFileStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const HiveFileStamp&) const = default;
};

// What one read of the file gave.
struct HiveFileContent {
    QByteArray bytes;
    HiveFileStamp stamp;
};

// Told once of each problem with the file that reading meets: a file that
// cannot be read, or a damaged one moved aside.
using HiveProblemReport = std::function<void(const QString& message)>;

// The current user's part of the registry, kept in one text file in the
// registry export format. Several running copies may share the file: every
// change is made under an exclusive lock to what is on disk at that moment
// and replaces the file atomically, and reads pick up the other copies'
// changes. Reading never fails: what cannot be read is reported and reads
// as an empty hive, and nothing on disk is replaced while it stays so.
class RegistryHive : public Registry {
public:
    explicit RegistryHive(QString filePath, HiveProblemReport report = {});

    bool keyExists(const QString& keyPath) override;
    void createKey(const QString& keyPath) override;
    std::optional<RegistryValue> readValue(const QString& keyPath, const QString& name) override;
    void writeString(const QString& keyPath, const QString& name, const QString& text) override;

    const QString& filePath() const { return m_filePath; }

private:
    void refresh();
    // Expects the lock to be held: brings m_file up to date with the disk.
    // A damaged file is moved aside and thrown as an AppError.
    void syncLocked();
    // Takes what was read as the copy in memory: no file as an empty hive, a
    // sound one as it stands. A damaged one leaves the copy empty and its
    // fault is handed back for the caller to settle.
    std::optional<RegFileError> adopt(const std::optional<HiveFileContent>& content);
    // Runs edit on the file's current content under the lock and saves the
    // result when edit reports a change.
    void change(const std::function<bool(HiveData&)>& edit);
    void report(const QString& message);

    QString m_filePath;
    HiveProblemReport m_report;
    QString m_lastReported;
    RegFile m_file;
    std::optional<HiveFileStamp> m_stamp;  // of the file m_file came from; none when it must be read again
    // The file on disk is damaged and could not be moved aside: m_file stands
    // in for it empty, and writes must not replace it.
    bool m_damagedInPlace = false;
};

} // namespace tempovane
