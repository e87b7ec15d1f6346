// Shows the stored records as JSON, and lets them be edited, saved and deleted.
#pragma once

#include "support/SuperSave.h"
#include "support/panel/ControlPanelPage.h"

namespace qorn::Common::Modules {

class SuperSaveControlPanel : public Support::ControlPanelPage, public Support::IControlPanelEventHandler {
public:
    void Draw(const Rect& rect) override;
    void OnEvent(Support::ControlPanelEvent event) override;

private:
    void DrawRecord(SuperSave::DataObject& record);

    int selected = 0;
    const SuperSave::DataObject* shown = nullptr; // the record that `json` was taken from; only ever compared
    std::string json;
};

} // namespace qorn::Common::Modules
