#include "support/SuperSave.h"

#include "engine/Engine.h"

#include <stdexcept>

namespace qorn::Common::Modules {

SuperSave::DataObject::~DataObject()
{
    if (SuperSave* store = instance())
        std::erase_if(store->registrations, [this](const DataObjectInfo& info) { return info.dataObject == this; });
}

std::string SuperSave::UserKeyToSystemKey(std::string_view userKey)
{
    return fmt::format("Modules.SuperSave.{}", userKey);
}

void SuperSave::InitDataObject(DataObject& dataObject, std::string key, RecordType type)
{
    if (Find(dataObject))
        throw std::logic_error("This " + type.name + " is registered already");
    std::string systemKey = UserKeyToSystemKey(key);
    registrations.push_back({&dataObject, std::move(type), std::move(key), std::move(systemKey)});
}

void SuperSave::ReplaceDataObject(const DataObject& oldDataObject, DataObject& newDataObject)
{
    if (DataObjectInfo* info = Find(oldDataObject))
        info->dataObject = &newDataObject;
}

bool SuperSave::Load(DataObject& dataObject)
{
    const DataObjectInfo* info = Find(dataObject);
    if (!info || !Prefs().HasKey(info->systemKey))
        return false;
    const auto failure = ApplyJson(dataObject, Prefs().GetString(info->systemKey));
    return !failure;
}

std::optional<std::string> SuperSave::GetKey(const DataObject& dataObject)
{
    const DataObjectInfo* info = Find(dataObject);
    return info ? std::optional(info->userKey) : std::nullopt;
}

std::vector<SuperSave::DataObject*> SuperSave::GetDataObjects() const
{
    std::vector<DataObject*> dataObjects;
    dataObjects.reserve(registrations.size());
    for (const DataObjectInfo& info : registrations)
        dataObjects.push_back(info.dataObject);
    return dataObjects;
}

void SuperSave::DeleteAllKeys()
{
    for (const DataObjectInfo& info : registrations)
        Prefs().DeleteKey(info.systemKey);
}

void SuperSave::Save(const DataObject& dataObject)
{
    InfoOf(dataObject).serialize = true;
    anyMarked = true;
}

void SuperSave::DeleteKey(const DataObject& dataObject)
{
    Prefs().DeleteKey(InfoOf(dataObject).systemKey);
}

const std::string& SuperSave::GetTypeName(const DataObject& dataObject)
{
    return InfoOf(dataObject).type.name;
}

std::string SuperSave::GetJson(const DataObject& dataObject, bool indented)
{
    return InfoOf(dataObject).type.write(dataObject, indented);
}

std::optional<std::string> SuperSave::ApplyJson(DataObject& dataObject, std::string_view json)
{
    const DataObjectInfo& info = InfoOf(dataObject);
    try {
        info.type.read(dataObject, json);
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        LogError("The record \"{}\" cannot be read: {}", info.userKey, error.what());
        return error.what();
    }
}

void SuperSave::Awake()
{
    StartTask(SerializeDataObjects());
}

void SuperSave::OnApplicationFocus(bool focused)
{
    if (!focused)
        SaveToPreferences();
}

void SuperSave::Serialize(const DataObjectInfo& info)
{
    Prefs().SetString(info.systemKey, info.type.write(*info.dataObject, false));
}

SuperSave::DataObjectInfo* SuperSave::Find(const DataObject& dataObject)
{
    const auto found = std::ranges::find(registrations, &dataObject, &DataObjectInfo::dataObject);
    return found != registrations.end() ? &*found : nullptr;
}

SuperSave::DataObjectInfo& SuperSave::InfoOf(const DataObject& dataObject)
{
    if (DataObjectInfo* info = Find(dataObject))
        return *info;
    throw std::logic_error("The record is not registered");
}

Task SuperSave::SerializeDataObjects()
{
    while (true) {
        co_await EndOfFrame();
        WritePending();
    }
}

void SuperSave::WritePending()
{
    if (std::exchange(anyMarked, false))
        for (DataObjectInfo& info : registrations)
            if (std::exchange(info.serialize, false))
                Serialize(info);
    if (std::exchange(saveToPreferences, false))
        Prefs().Flush();
}

} // namespace qorn::Common::Modules
