// Browses the data folder, shows its pictures and deletes from it. It never follows a link: one is listed as a file,
// and deleting it leaves what it points to alone.
#pragma once

#include "support/panel/ControlPanelPage.h"

#include <filesystem>

namespace qorn::Common::Support {

class PersistentDataControlPanel : public ControlPanelPage, public IControlPanelEventHandler {
public:
    void Init() override;
    void Draw(const Rect& rect) override;
    void OnEvent(ControlPanelEvent event) override;

private:
    struct Item {
        std::filesystem::path path;
        std::string displayName;
        std::string lastWrite;
        bool image = false;
    };

    void Refresh();
    void DrawFolder(const Item& folder);
    void DrawFile(const Item& file);
    void DrawDeleteButton(const Item& item);
    void Enter(std::filesystem::path folder);

    std::filesystem::path root;
    std::filesystem::path path;
    std::vector<Item> folders;
    std::vector<Item> files;
    std::shared_ptr<Texture> texture;
    bool stale = false; // the lists are read again before they are next drawn
};

} // namespace qorn::Common::Support
