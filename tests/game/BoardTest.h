// The fixture for the board. Its fingers aim at where the sprites are drawn, not at where the board says they are.
#pragma once

#include "board/Grid.h"
#include "board/Titles.h"
#include "board/Words.h"
#include "game/GameTest.h"
#include "popups/Popup.h"
#include "progress/PlayerProgress.h"
#include "puzzle/TextDataCreator.h"
#include "shell/Renderers.h"

#include <gmock/gmock.h>

namespace qorn {

class BoardTest : public GameTest {
protected:
    static constexpr int first = MainSet::firstSection;

    // Starts on the menu with a record that `prepare` has changed, and no lessons.
    void StartWith(const std::function<void(PlayerProgress&)>& prepare)
    {
        Run("wait 0.5");
        Player().hintson = false;
        prepare(Player());
        Player().SetToSaveEverything();
        Run("restart\nwait 3");
        driver.audio.onEffect = [this](const AudioClip& clip, float) { sounds.push_back(clip.name); };
    }

    void Enter(std::string_view button)
    {
        Run(fmt::format("press {}\nwait 2.5", button));
        ClosePopups();
    }

    void StartFirstSection()
    {
        StartWith([](PlayerProgress&) {});
        Enter("mainmenubutton");
    }

    // The first section is complete, and it and the one to its right are open.
    void StartOnMap(const std::function<void(PlayerProgress&)>& prepare = [](PlayerProgress&) {})
    {
        StartWith([&](PlayerProgress& player) {
            Complete(player, first);
            player.MiniPuzzlesLocked.reset(first + 1);
            prepare(player);
        });
        Enter("mainmenubutton");
    }

    static void Complete(PlayerProgress& player, int section)
    {
        const TextDataCreator& store = TextDataCreator::comp();
        for (int word = 0; word < store.getNumWords(section); ++word)
            player.WordsFound.set(store.GetWordNumInWholePuzzle(section, word));
    }

    void PickSection(int section)
    {
        driver.Tap(IconPixel((PlayMode::comp().kidsMode ? KidsSet::shape : MainSet::shape).PlaceOf(section)));
        Run("wait 1");
    }

    void PlaySection(int section)
    {
        PickSection(section);
        Run("press titleboxtickButton\nwait 1");
    }

    // Holds the middle of the board, then draws the letters along by so many pixels a frame and lets go.
    void Scroll(Vec2 eachFrame, int frames, double restBeforeLifting = 0)
    {
        Vec2 finger = Board().BoardPixels().Centre();
        driver.fingers.Press(TouchTracker::mouse, finger);
        driver.Wait(0.6);
        for (int frame = 0; frame < frames; ++frame) {
            driver.fingers.Move(TouchTracker::mouse, finger += eachFrame);
            driver.Step();
        }
        driver.Wait(restBeforeLifting);
        driver.fingers.Release(TouchTracker::mouse);
        driver.Step(2);
    }

    void DragAlong(const Placement& line) { driver.Drag(LetterPixel(line.start), LetterPixel(line.end)); }
    void TapLetter(GridCell cell) { driver.Tap(LetterPixel(cell)); }

    static Grid& Board() { return Grid::comp(); }
    static const std::vector<ListedWord>& List() { return Words::comp().wordList; }
    static Vec2 LetterPixel(GridCell cell) { return PixelOf(Board().tiles.SpriteAt(cell)); }
    static Vec2 IconPixel(GridCell place) { return PixelOf(Board().map.SpriteAt(place)); }

    static Vec2 PixelOf(const KestruneSprite& sprite)
    {
        return Renderers::comp().gridCamera.camera.WorldToScreen(sprite.Object().Position());
    }

    std::vector<std::string> sounds;
};

} // namespace qorn
