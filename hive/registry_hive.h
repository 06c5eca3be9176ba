#pragma once

#include "core/registry.h"
#include "hive/reg_file_format.h"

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

// The current user's part of the registry, kept in one text file in the
// registry export format. Several running copies may share the file: every
// change is made under an exclusive lock to what is on disk at that moment
// and replaces the file atomically, and reads pick up the other copies'
// changes.
class RegistryHive : public Registry {
public:
    explicit RegistryHive(QString filePath);

    bool keyExists(const QString& keyPath) override;
    void createKey(const QString& keyPath) override;
    std::optional<RegistryValue> readValue(const QString& keyPath, const QString& name) override;
    void writeString(const QString& keyPath, const QString& name, const QString& text) override;

    const QString& filePath() const { return m_filePath; }

private:
    struct Snapshot {
        HiveData data;
        HiveFileStamp stamp;
    };

    void refresh();
    // Expects the lock to be held. A damaged file is moved aside and reported.
    Snapshot loadLocked();
    // Runs edit on the file's current content under the lock and saves the
    // result when edit reports a change.
    void change(const std::function<bool(HiveData&)>& edit);

    QString m_filePath;
    HiveData m_data;
    std::optional<HiveFileStamp> m_stamp;  // of the file m_data came from; none before the first read
};

} // namespace tempovane
