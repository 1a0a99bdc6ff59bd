// The persisted design settings of a control.
#include "controls/PropertyBag.h"

#include <algorithm>

namespace ctl {

PropertyBag::PropertyBag(std::initializer_list<std::pair<QString, QVariant>> entries) {
    for (const auto& [key, value] : entries) WriteProperty(key, value);
}

const QVariant* PropertyBag::Find(const QString& key) const {
    for (const auto& entry : entries_)
        if (entry.first.compare(key, Qt::CaseInsensitive) == 0) return &entry.second;
    return nullptr;
}

QVariant PropertyBag::ReadProperty(const QString& key, const QVariant& missing) const {
    const QVariant* v = Find(key);
    return v ? *v : missing;
}

void PropertyBag::WriteProperty(const QString& key, const QVariant& value, const std::optional<QVariant>& byDefault) {
    if (byDefault && value == *byDefault) {
        Remove(key);
        return;
    }
    for (auto& entry : entries_) {
        if (entry.first.compare(key, Qt::CaseInsensitive) == 0) {
            entry.second = value;
            return;
        }
    }
    entries_.emplace_back(key, value);
}

void PropertyBag::Remove(const QString& key) {
    std::erase_if(entries_, [&](const auto& entry) { return entry.first.compare(key, Qt::CaseInsensitive) == 0; });
}

}  // namespace ctl
