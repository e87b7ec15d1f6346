/*
 * Runs a full-screen menu of pages that opens when three fingers touch the screen. Search and
 * Register collect the pages of the world into drawers, which the menu, the groups and the events
 * all work from. Update either watches for the touch or draws the panel and uses up the input.
 * Draw puts the navigation on top, then the current page or, when there is none, the menu. Show
 * and Hide bracket this by stopping and restoring time.
 */
#include "support/panel/ControlPanel.h"

#include "engine/Engine.h"
#include "engine/Guard.h"
#include "support/TextUtils.h"
#include "support/TypeName.h"
#include "support/panel/ControlPanelPage.h"

#include <set>

namespace qorn::Common::Support {
namespace {

constexpr std::size_t fingersToOpen = 3;
constexpr float pageFontSize = 0.015f;
constexpr float groupFontScale = 1.75f;
constexpr float groupButtonScale = 1.25f;

// Settings are fractions of the screen. If the top parts add up to 0.11 and the bottom padding is
// 0.02, a screen 1000 high gives y 110 and height 870.
Rect PageRectangle(const ControlPanelSettings& settings)
{
    const Vec2 screen = ScreenSize().AsVec2();
    const float top = settings.TopPadding + settings.NavigationButtonHeight + settings.VerticalSpace;
    return {0, top * screen.y, screen.x, (1 - top - settings.BottomPadding) * screen.y};
}

GuiSurface::Metrics MetricsFor(const ControlPanelSettings& settings)
{
    const Vec2 screen = ScreenSize().AsVec2();
    const float line = screen.y * GuiSurface::linePerFontSize;
    return {{pageFontSize * line, settings.FontSize * line, settings.FontSize * groupFontScale * line,
             settings.NavigationFontSize() * line},
            settings.ScrollBarSize * screen.x};
}

std::string LabelOf(const ControlPanelPage& page)
{
    const std::string type = TypeName(typeid(page));
    // Keeps what follows the last colon. In a name without one, rfind gives npos and npos + 1 is
    // 0, so the whole name stays.
    return fmt::format("{}\n<{}>", page.Object().name, type.substr(type.rfind(':') + 1));
}

void VerticalSpace(float fraction)
{
    Gui::Space(fraction * ScreenSize().AsVec2().y);
}

} // namespace

ControlPanel& ControlPanel::Create(const ControlPanelSettings& settings)
{
    if (instance())
        LogError("A ControlPanel instance already exists");
    SceneObject& object = SceneObject::Create("ControlPanel");
    object.KeepAcrossScenes();
    object.layer = settings.layer;
    return object.Add<ControlPanel>(settings);
}

// The rectangle is worked out from the member settings, already limited, so settings must be
// declared before drawerRect in the class.
ControlPanel::ControlPanel(const ControlPanelSettings& wanted)
    : Component(Stage::Intercept), settings(wanted.WithinLimits()), drawerRect(PageRectangle(settings))
{
}

void ControlPanel::OnScreenResized()
{
    drawerRect = PageRectangle(settings);
    if (surface)
        surface->FitToScreen();
}

void ControlPanel::Start()
{
    // Pages that exist already are collected now; the listener covers scenes loaded later.
    Search();
    if (settings.searchOnSceneLoad)
        Listen(Engine::comp().scenes.onSceneLoaded,
               [this](const std::string&, LoadSceneMode mode) { OnSceneLoaded(mode == LoadSceneMode::Additive); });
}

void ControlPanel::OnSceneLoaded(bool additive)
{
    // An additive load leaves the list standing. Any other load starts it afresh, so a page that
    // is still in the world is registered again: its Init runs once more, and a label or group set
    // earlier is gone until it is set again.
    if (!additive) {
        drawers.clear();
        currentDrawer = nullptr;
        currentGroupName.reset();
    }
    Search();
}

void ControlPanel::Update()
{
    InputFrame& input = Engine::comp().input;
    if (shown) {
        Draw(input);
        // Cleared after drawing, even when that drawing has just hidden the panel, so the press on
        // HIDE does not reach code that reads the input later.
        input.touches.clear();
        input.wheel.reset();
        input.backPressed = false;
    } else if (input.touches.size() == fingersToOpen) {
        Show();
        // The touches stay in the list on the opening frame but are marked as cancelled, so a
        // gesture already under way can end.
        for (Touch& touch : input.touches)
            touch.phase = TouchPhase::Canceled;
    }
}

void ControlPanel::Show()
{
    // Without this, a second Show would save the 0 it had set itself, and Hide would then leave
    // time stopped.
    if (std::exchange(shown, true))
        return;
    timeScale = std::exchange(Time().timeScale, 0);
    TriggerEvent(ControlPanelEvent::Show);
}

void ControlPanel::Hide()
{
    if (!std::exchange(shown, false))
        return;
    // Sent while time still stands. A time scale set by a handler here is overwritten by the next
    // line.
    TriggerEvent(ControlPanelEvent::Hide);
    Time().timeScale = timeScale;
    if (surface)
        surface->Clear();
}

void ControlPanel::TriggerEvent(ControlPanelEvent event)
{
    // Goes by index and reads the size each time, because a handler may add or remove pages, which
    // would invalidate iterators.
    for (std::size_t i = 0; i < drawers.size(); ++i)
        if (auto* handler = dynamic_cast<IControlPanelEventHandler*>(drawers[i].page))
            handler->OnEvent(event);

    switch (event) {
    case ControlPanelEvent::Show: onShow(); break;
    case ControlPanelEvent::Hide: onHide(); break;
    case ControlPanelEvent::ChangePage: onChangePage(); break;
    }
}

void ControlPanel::Search()
{
    for (ControlPanelPage* page : Engine::comp().world.FindAll<ControlPanelPage>())
        Register(*page);
}

void ControlPanel::Register(ControlPanelPage& page)
{
    if (Find(page))
        return;
    // The page joins the list before Init, so that Init can set its own label and group; those
    // setters ignore a page that is not listed. The sort comes last to use that label. A label
    // changed later does not move the page until another one is registered.
    drawers.push_back({&page, LabelOf(page)});
    Guard(page.Object().name, [&page] { page.Init(); });
    std::ranges::stable_sort(drawers, {}, [](const Drawer& drawer) { return ToUpper(drawer.label); });
}

void ControlPanel::Unregister(const ControlPanelPage& page)
{
    // Removed before the return to the menu, so that events sent from there on pass this page by.
    std::erase_if(drawers, [&page](const Drawer& drawer) { return drawer.page == &page; });
    if (currentDrawer == &page)
        BackToTopMenu();
}

ControlPanel::Drawer* ControlPanel::Find(const IControlPanelDrawer& page)
{
    // Pages are told apart by address. The pointer returned is good until drawers next changes.
    const auto found = std::ranges::find(drawers, &page, &Drawer::page);
    return found == drawers.end() ? nullptr : &*found;
}

void ControlPanel::SetControlPanelDrawerCustomLabel(const IControlPanelDrawer& page, std::string label)
{
    if (Drawer* drawer = Find(page))
        drawer->label = std::move(label);
}

void ControlPanel::SetControlPanelDrawerGroup(const IControlPanelDrawer& page, std::string group)
{
    if (Drawer* drawer = Find(page))
        drawer->group = std::move(group);
}

bool ControlPanel::IsControlPanelDrawerCurrent(const IControlPanelDrawer& page) const
{
    return currentDrawer == &page;
}

void ControlPanel::Open(ControlPanelPage* page)
{
    // Null means the menu. It is set before the event, so handlers that ask which page is current
    // get the new one.
    currentDrawer = page;
    TriggerEvent(ControlPanelEvent::ChangePage);
}

std::span<const GuiItem> ControlPanel::Items() const
{
    // There is no surface before the first Draw, hence the empty span.
    return surface ? surface->items : std::span<const GuiItem>{};
}

bool ControlPanel::Button(std::string_view text, float w, float h)
{
    return Gui::Button(text, Vec2{w, h} * ScreenSize().AsVec2());
}

void ControlPanel::Draw(const InputFrame& input)
{
    if (!surface)
        surface = std::make_unique<GuiSurface>(Object(), MetricsFor(settings));

    surface->BeginFrame(input);
    Guard(Object().name, [this] {
        // Comes before the choice below, so a press on BACK already shows the menu in this frame.
        DrawNavigation();
        const Gui::ScrollView view(currentDrawer ? LabelOf(*currentDrawer) : "Menu", Gui::ScrollView::Style::Plain,
                                   drawerRect.height - Gui::Gap() * 2);
        if (currentDrawer)
            currentDrawer->Draw(drawerRect);
        else if (settings.showGroups)
            DrawGroups();
        else
            DrawPageButtons(std::nullopt);
    });
    surface->EndFrame();

    // It was hidden half way through its drawing.
    if (!shown)
        surface->Clear();
}

void ControlPanel::DrawNavigation()
{
    VerticalSpace(settings.TopPadding);
    {
        const Gui::TextStyle style(GuiFont::Navigation);
        const Gui::Row row;
        // Hide does not stop the drawing: the rest of the frame is still laid out, and Draw clears
        // it at the end.
        if (Button("HIDE", settings.NavigationButtonWidth, settings.NavigationButtonHeight))
            Hide();
        if (currentDrawer && Button("BACK", settings.NavigationButtonWidth, settings.NavigationButtonHeight))
            Open(nullptr);
    }
    VerticalSpace(settings.VerticalSpace);
}

void ControlPanel::DrawGroups()
{
    // The set gives each group name once, in sorted order.
    std::set<std::string> groups;
    for (const Drawer& drawer : drawers)
        groups.insert(drawer.group);

    const Gui::TextStyle style(GuiFont::Group, Colours::yellow);
    for (const std::string& group : groups) {
        // Pressing the open group closes it, and pressing another replaces it, as there is one
        // name to remember.
        if (Button("[" + group + "]", settings.MenuWidth(), settings.ButtonHeight * groupButtonScale))
            currentGroupName = currentGroupName == group ? std::nullopt : std::optional(group);
        VerticalSpace(settings.VerticalSpace);
        if (currentGroupName == group)
            DrawPageButtons(group);
    }
}

void ControlPanel::DrawPageButtons(const std::optional<std::string>& group)
{
    // A copy, because Open sends an event whose handlers may change drawers while this loop is
    // running.
    std::vector<Drawer> listed = drawers;
    // Without a group nothing is erased, and every page is listed.
    std::erase_if(listed, [&group](const Drawer& drawer) { return group && drawer.group != group; });

    const Gui::TextStyle style(GuiFont::Menu);
    // The inner loop moves next on; the outer step just adds space. Seven pages in three columns
    // make rows of 3, 3 and 1. NumColumns must be at least 1, or the outer loop would not end.
    for (auto next = listed.begin(); next != listed.end(); VerticalSpace(settings.VerticalSpace)) {
        const Gui::Row row;
        for (int column = 0; column < settings.NumColumns && next != listed.end(); ++column, ++next) {
            if (Button(next->label, settings.ButtonWidth(), settings.ButtonHeight))
                Open(next->page);
            Gui::Space(settings.HorizontalSpace() * drawerRect.width);
        }
    }
}

} // namespace qorn::Common::Support
