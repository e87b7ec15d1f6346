#include "support/panel/pages/PersistentDataControlPanel.h"

#include "engine/Engine.h"
#include "platform/Files.h"
#include "support/DateTimeExtensions.h"
#include "support/TextUtils.h"

namespace qorn::Common::Support {
namespace {

namespace fs = std::filesystem;

constexpr float rowHeight = 0.04f;

std::string LastWrite(const fs::directory_entry& entry)
{
    using namespace std::chrono;
    std::error_code error;
    const auto written = floor<milliseconds>(file_clock::to_sys(entry.last_write_time(error)));
    const auto zone = round<minutes>(LocalClock().time_since_epoch() - UtcClock().time_since_epoch());
    return error ? ""
                 : DateTimeExtensions::ToStringEnglishGB(DateTime::From(LocalTime(written.time_since_epoch() + zone)));
}

bool IsPicture(const fs::path& file)
{
    const std::string extension = ToUpper(file.extension().string());
    return extension == ".JPG" || extension == ".PNG";
}

// False once the folder has gone, or it or one above it has been replaced by a link.
bool IsRealFolder(const fs::path& folder)
{
    std::error_code ignored;
    return fs::canonical(folder, ignored) == folder;
}

} // namespace

void PersistentDataControlPanel::Init()
{
    path = root = fs::weakly_canonical(Host().dataFolder);
}

void PersistentDataControlPanel::OnEvent(ControlPanelEvent event)
{
    stale |= event == ControlPanelEvent::Show || (event == ControlPanelEvent::ChangePage && IsCurrent());
}

void PersistentDataControlPanel::Refresh()
{
    texture.reset();
    folders.clear();
    files.clear();
    if (!IsRealFolder(path))
        path = root;

    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(path, ignored)) {
        const std::string name = entry.path().filename();
        const fs::file_status status = entry.symlink_status(ignored);
        if (fs::is_directory(status))
            folders.push_back({entry, "[" + name + "]", LastWrite(entry)});
        else
            files.push_back({entry, name, LastWrite(entry), fs::is_regular_file(status) && IsPicture(entry)});
    }
    std::ranges::sort(folders, {}, &Item::displayName);
    std::ranges::sort(files, {}, &Item::displayName);
}

void PersistentDataControlPanel::Draw(const Rect&)
{
    if (std::exchange(stale, false))
        Refresh();

    Gui::Label(path.string(), CP::LO(1, rowHeight));
    stale |= Gui::Button("Refresh", CP::LO(0.5f, rowHeight));
    if (texture)
        Gui::Picture(texture, CP::LO(1, 0.35f));

    const Gui::ScrollView view("Files");
    if (path != root && Gui::Button("[PARENT]", CP::LO(0.4f, rowHeight)))
        Enter(path.parent_path());
    for (const Item& folder : folders)
        DrawFolder(folder);
    Gui::Space(CP::PH(0.02f));
    for (const Item& file : files)
        DrawFile(file);
}

void PersistentDataControlPanel::DrawFolder(const Item& folder)
{
    const Gui::Row row;
    if (Gui::Button(folder.displayName, CP::LO(0.4f, rowHeight)))
        Enter(folder.path);
    Gui::Label(folder.lastWrite, CP::LO(0.3f, rowHeight));
    Gui::Space(CP::PW(0.15f));
    DrawDeleteButton(folder);
}

void PersistentDataControlPanel::DrawFile(const Item& file)
{
    const Gui::Row row;
    Gui::Label(file.displayName, CP::LO(0.4f, rowHeight));
    Gui::Label(file.lastWrite, CP::LO(0.3f, rowHeight));
    if (Gui::Button("View", CP::LO(0.15f, rowHeight), file.image)) {
        if (auto picture = Host().graphics.LoadTexture(ReadFile(file.path).value_or(""), TextureFilter::Linear))
            texture = std::move(picture);
        else
            LogWarning("{} is not a picture", file.path.string());
    }
    DrawDeleteButton(file);
}

void PersistentDataControlPanel::DrawDeleteButton(const Item& item)
{
    if (!Gui::Button("Delete", CP::LO(0.15f, rowHeight)))
        return;
    std::error_code error;
    if (IsRealFolder(item.path.parent_path()))
        fs::remove_all(item.path, error);
    if (error)
        LogWarning("{} cannot be deleted: {}", item.path.string(), error.message());
    stale = true;
}

void PersistentDataControlPanel::Enter(fs::path folder)
{
    path = std::move(folder);
    stale = true;
}

} // namespace qorn::Common::Support
