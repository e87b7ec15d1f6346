// What a module does with its stored record: Init once, Load, and Save after each change.
// This header brings in Json.h: include it from .cpp files only.
#pragma once

#include "support/Json.h"
#include "support/SuperSave.h"
#include "support/TypeName.h"

namespace qorn::Common::Modules {

namespace SuperSaveDataObjectExtensions {

template <std::derived_from<SuperSave::DataObject> T>
void Init(T& record, std::string key)
{
    const auto write = [](const SuperSave::DataObject& dataObject, bool indented) {
        return Toolbox::JsonHelper::SerializeObject(static_cast<const T&>(dataObject), indented);
    };
    const auto read = [](SuperSave::DataObject& dataObject, std::string_view json) {
        PopulateFromJson(json, static_cast<T&>(dataObject));
    };
    SuperSave::comp().InitDataObject(record, std::move(key), {TypeName(typeid(T)), write, read});
}

inline bool Load(SuperSave::DataObject& record)
{
    return SuperSave::comp().Load(record);
}

inline void Save(const SuperSave::DataObject& record, bool saveToPreferences)
{
    SuperSave::comp().Save(record);
    if (saveToPreferences)
        SuperSave::comp().SaveToPreferences();
}

inline std::optional<std::string> GetKey(const SuperSave::DataObject& record)
{
    return SuperSave::comp().GetKey(record);
}

} // namespace SuperSaveDataObjectExtensions

namespace SuperSaveExtensions {

// Puts a fresh record in place of the old, under the same keys. For one held by value, `record = {}` does the same.
template <std::derived_from<SuperSave::DataObject> T>
T& NewObject(SuperSave& store, std::unique_ptr<T>& record)
{
    const auto old = std::exchange(record, std::make_unique<T>());
    if (old)
        store.ReplaceDataObject(*old, *record);
    return *record;
}

} // namespace SuperSaveExtensions
} // namespace qorn::Common::Modules
