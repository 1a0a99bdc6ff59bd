// The persisted design settings of a control: values under short keys, read back with a default for missing keys.
#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace ctl {

// Keys compare without regard to case and keep the order in which they were first written, so a window's
// design can be written out and read back as the same list of pairs.
class PropertyBag {
public:
    PropertyBag() = default;
    PropertyBag(std::initializer_list<std::pair<QString, QVariant>> entries);

    // The stored value, or missing when the key is absent.
    QVariant ReadProperty(const QString& key, const QVariant& missing = QVariant()) const;
    // A typed read: the stored value converted to T, or missing when the key is absent or does not convert.
    template <typename T>
    T Read(const QString& key, const T& missing) const {
        const auto* v = Find(key);
        if (!v) return missing;
        QVariant converted = *v;
        if (!converted.convert(QMetaType::fromType<T>())) return missing;
        return converted.template value<T>();
    }
    // Stores value; with a default given, a value equal to it is not stored (and a stored one is dropped).
    void WriteProperty(const QString& key, const QVariant& value, const std::optional<QVariant>& byDefault = {});
    template <typename T>
    void Write(const QString& key, const T& value) {
        WriteProperty(key, QVariant::fromValue(value));
    }

    bool Contains(const QString& key) const { return Find(key) != nullptr; }
    void Remove(const QString& key);
    // Every stored pair in written order.
    const std::vector<std::pair<QString, QVariant>>& Entries() const { return entries_; }
    bool IsEmpty() const { return entries_.empty(); }

private:
    const QVariant* Find(const QString& key) const;
    std::vector<std::pair<QString, QVariant>> entries_;
};

}  // namespace ctl
