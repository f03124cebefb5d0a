/*
 * Runs the options menu pass by pass. Compose redraws the background and one highlighted pill each
 * for g_region and g_difficulty, and the scene is copied to the frame before input is handled, so
 * a pressed-button picture drawn afterwards appears on that pass alone. A pen-down pass either
 * arms Back or Go or picks a line. A pen-up pass completes an armed button, going to the title
 * after LoadAssets or to the intro after EnterIntro. g_menuArmed links the press to its release,
 * while g_menuShown and g_menuLeaving choose the argument to PresentFrame.
 */
#include "screens/options.h"

#include "app/input.h"
#include "app/shell.h"
#include "assets/catalogue.h"
#include "screens/present.h"
#include "screens/transitions.h"

// Values before any line is picked: Pacific and normal.
BYTE g_region = 1;
BYTE g_difficulty = 2;
BYTE g_menuArmed = 0;
BYTE g_menuShown = 0;
BYTE g_menuLeaving = 0;

namespace {

// Pairs a stylus area with the value that a press inside it stores.
struct Line {
    MenuArea area;
    BYTE value;
};

constexpr Line GROUND_LINES[] = {
    {MENU_PACIFIC_LINE, 1},
    {MENU_SOUTH_LINE, 2},
    {MENU_AMAZON_LINE, 3},
};
constexpr Line DIFFICULTY_LINES[] = {
    {MENU_EASY_LINE, 1},
    {MENU_NORMAL_LINE, 2},
    {MENU_HARD_LINE, 3},
};

bool Contains(const MenuArea& a) {
    return g_penX >= a.left && g_penX <= a.right && g_penY >= a.top && g_penY <= a.bottom;
}

bool InButtonRow() {
    return g_penY > MENU_BUTTON_ROW_TOP && g_penY < MENU_BUTTON_ROW_BOTTOM;
}

void Compose() {
    g_img_menu->Draw(g_sceneImage, 0, 0, 240, 293, 0, 0, NO_KEY);
    // A value outside 1..3 draws no highlight.
    switch (g_region) {
        case 1:
            g_img_menu_pacific->Draw(g_sceneImage, 15, 87, 210, 23, 0, 0, NO_KEY);
            break;
        case 2:
            g_img_menu_south->Draw(g_sceneImage, 15, 111, 210, 23, 0, 0, NO_KEY);
            break;
        case 3:
            g_img_menu_amazon->Draw(g_sceneImage, 15, 136, 210, 23, 0, 0, NO_KEY);
            break;
        default:
            break;
    }
    switch (g_difficulty) {
        case 1:
            g_img_menu_easy->Draw(g_sceneImage, 90, 200, 120, 23, 0, 0, NO_KEY);
            break;
        case 2:
            g_img_menu_normal->Draw(g_sceneImage, 90, 224, 120, 23, 0, 0, NO_KEY);
            break;
        case 3:
            g_img_menu_hard->Draw(g_sceneImage, 90, 248, 120, 23, 0, 0, NO_KEY);
            break;
        default:
            break;
    }
}

void Press() {
    if (InButtonRow()) {
        // The pressed picture goes over the copied frame, so it shows on this pass only.
        if (Contains(MENU_BACK_BUTTON) && g_menuArmed == 0) {
            g_img_menu_back->Draw(g_frameImage, 0, 267, 90, 23, 0, 0, NO_KEY);
            g_menuArmed = 1;
            return;
        }
        if (Contains(MENU_GO_BUTTON) && g_menuArmed == 0) {
            g_img_menu_go->Draw(g_frameImage, 180, 268, 60, 23, 0, 0, NO_KEY);
            g_menuArmed = 1;
            return;
        }
    }
    // The line areas lie above the button row, so a single press cannot both arm a button and pick
    // a line. The new highlight shows from the next pass, because Compose has already run.
    for (const Line& line : GROUND_LINES) {
        if (Contains(line.area)) {
            g_region = line.value;
            return;
        }
    }
    for (const Line& line : DIFFICULTY_LINES) {
        if (Contains(line.area)) {
            g_difficulty = line.value;
            return;
        }
    }
}

// Either button acts on a release inside it, whichever of the two armed the menu.
void Release() {
    // A release elsewhere leaves the menu armed. A later release inside either button still acts,
    // while a press on a button meanwhile neither redraws it nor arms it again.
    if (!InButtonRow() || g_menuArmed != 1) {
        return;
    }
    if (Contains(MENU_BACK_BUTTON)) {
        g_menuLeaving = 1;
        LoadAssets();
        g_menuArmed = 0;
        g_screen = SCREEN_TITLE;
    } else if (Contains(MENU_GO_BUTTON)) {
        g_menuLeaving = 1;
        EnterIntro();
        g_menuArmed = 0;
        g_screen = SCREEN_INTRO;
        // Rounds exist for this ground and difficulty only; the lines change the highlights.
        g_region = 2;
        g_difficulty = 1;
    }
}

}  // namespace

void OptionsFrame() {
    Compose();
    g_sceneImage->Draw(g_frameImage, 0, 0, 240, 293, 0, 0, NO_KEY);
    // Release runs on every pen-up pass and does nothing unless a press armed the menu.
    if (g_penDown == 1) {
        Press();
    } else if (g_penDown == 0) {
        Release();
    }
    // The leaving pass shows the next screen's freshly loaded picture with the reveal.
    PresentFrame(g_menuShown == 1 && g_menuLeaving == 0 ? 1 : 0);
    g_menuShown = 1;
}
