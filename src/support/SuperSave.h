// Keeps small records across restarts, each as one JSON text in the preferences. A module registers its record once,
// loads it, changes its fields and marks it; whatever is marked is written when the frame ends.
// Modules use it through SuperSaveExtensions.h.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"

#include <optional>
#include <string>

namespace qorn::Common::Modules {

class SuperSave : public Component, public Single<SuperSave> {
public:
    // The base of a stored record, which also has Fields (see Json.h). A record is known by its address: assigning to
    // it keeps its registration, a copy has none, and it leaves the store when it dies.
    struct DataObject {
        DataObject() = default;
        DataObject(const DataObject&) = default;
        DataObject& operator=(const DataObject&) = default;
        ~DataObject();
    };

    // What the store needs to know of one kind of record.
    struct RecordType {
        std::string name; // in full, as "Common::Modules::PrivacyFlow::SaveData"
        std::string (*write)(const DataObject&, bool indented);
        void (*read)(DataObject&, std::string_view json);
    };

    struct DataObjectInfo {
        DataObject* dataObject;
        RecordType type;
        std::string userKey;
        std::string systemKey;
        bool serialize = false; // to be written at the end of this frame
    };

    SuperSave() : Component(Stage::Never) {}

    static std::string UserKeyToSystemKey(std::string_view userKey);

    // Throws std::logic_error for a record that is registered already.
    void InitDataObject(DataObject& dataObject, std::string key, RecordType type);

    // Hands the keys and the mark of a registered record to another of the same type.
    void ReplaceDataObject(const DataObject& oldDataObject, DataObject& newDataObject);

    // False, with the record as it was, when it is not registered, nothing is stored, or the stored text is
    // unreadable, which is logged.
    bool Load(DataObject& dataObject);

    // Nothing for a record that is not registered.
    std::optional<std::string> GetKey(const DataObject& dataObject);

    // In the order of their registration.
    std::vector<DataObject*> GetDataObjects() const;

    // Asks for a flush at the end of this frame, after the writes.
    void SaveToPreferences() { saveToPreferences = true; }
    void DeleteAllKeys();

    // The rest throw std::logic_error for a record that is not registered.
    void Save(const DataObject& dataObject);
    void DeleteKey(const DataObject& dataObject);
    const std::string& GetTypeName(const DataObject& dataObject);
    std::string GetJson(const DataObject& dataObject, bool indented);

    // Fills the record from the text. When it cannot, the record is as it was, and the reason is logged and returned.
    std::optional<std::string> ApplyJson(DataObject& dataObject, std::string_view json);

protected:
    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override { WritePending(); }

private:
    static void Serialize(const DataObjectInfo& info);

    DataObjectInfo* Find(const DataObject& dataObject);
    DataObjectInfo& InfoOf(const DataObject& dataObject);
    Task SerializeDataObjects();
    void WritePending();

    std::vector<DataObjectInfo> registrations;
    bool anyMarked = false;
    bool saveToPreferences = false;
};

} // namespace qorn::Common::Modules
