#include "support/panel/pages/SuperSaveControlPanel.h"

namespace qorn::Common::Modules {
namespace {

using namespace Support;

// Records are mostly nested classes with one name between them, so the enclosing name stands above it.
std::string Caption(const std::string& typeName)
{
    const std::size_t last = typeName.rfind("::");
    if (last == typeName.npos)
        return typeName;
    const std::string enclosing = typeName.substr(0, last);
    return enclosing.substr(enclosing.rfind(':') + 1) + '\n' + typeName.substr(last + 2);
}

} // namespace

void SuperSaveControlPanel::OnEvent(ControlPanelEvent event)
{
    if (event != ControlPanelEvent::Hide)
        shown = nullptr;
}

void SuperSaveControlPanel::Draw(const Rect&)
{
    SuperSave& store = SuperSave::comp();
    Gui::Space(CP::PH(0.02f));
    {
        const Gui::Row row;
        if (Gui::Button("Delete all keys", CP::LO(0.495f, 0.05f)))
            store.DeleteAllKeys();
        if (Gui::Button("Save to preferences", CP::LO(0.495f, 0.05f)))
            store.SaveToPreferences();
    }
    Gui::Space(CP::PH(0.02f));

    const std::vector<SuperSave::DataObject*> records = store.GetDataObjects();
    if (records.empty())
        return;
    std::vector<std::string> names;
    names.reserve(records.size());
    for (const SuperSave::DataObject* record : records)
        names.push_back(Caption(store.GetTypeName(*record)));
    selected = std::min(selected, static_cast<int>(records.size()) - 1);
    Gui::SelectionGrid(selected, names, 3, CP::LO(0.33f, 0.05f));
    DrawRecord(*records[selected]);
}

void SuperSaveControlPanel::DrawRecord(SuperSave::DataObject& record)
{
    SuperSave& store = SuperSave::comp();
    if (std::exchange(shown, &record) != &record)
        json = store.GetJson(record, true);

    Gui::Label(store.GetTypeName(record), CP::LO(0.99f, 0.05f));
    Gui::Space(CP::PH(0.02f));
    {
        const Gui::Row row;
        const Vec2 size = CP::LO(0.245f, 0.05f);
        if (Gui::Button("Apply", size)) {
            const std::optional<std::string> failure = store.ApplyJson(record, json);
            json = failure ? json + '\n' + *failure : store.GetJson(record, true);
        }
        if (Gui::Button("Revert", size))
            json = store.GetJson(record, true);
        if (Gui::Button("Save", size))
            store.Save(record);
        if (Gui::Button("Delete key", size))
            store.DeleteKey(record);
    }
    Gui::TextArea("json", json, CP::LO(0.99f, 0));
}

} // namespace qorn::Common::Modules
