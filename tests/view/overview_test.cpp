// The overview window: its colours, the drag that moves the main view, the double click, and a
// window that is closed and made again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "forms/toolkit.h"
#include "map_view_fixture.h"
#include "view/frm_smap.h"

using namespace mapview;

namespace {

// A toolkit whose windows only write down what was asked of them.
class RecordingToolkit : public Toolkit {
public:
    // Both pointers are borrowed: Owner is the toolkit whose Log takes the notes, Of the form that
    // names them. An entry reads "frmMain show", so one log keeps the order of calls across
    // several windows.
    struct View : FormView {
        RecordingToolkit* Owner;
        Form* Of;
        View(RecordingToolkit* owner, Form* of) : Owner(owner), Of(of) {}
        void Note(const std::string& what) { Owner->Log.push_back(Of->Name() + " " + what); }
        void Show(bool) override { Note("show"); }
        void Hide() override { Note("hide"); }
        void FormChanged() override {}
        void ControlChanged(Control&) override {}
        void MenuChanged(Menu&) override {}
        void MenuItemChanged(MenuItem&) override {}
        void TimerChanged(Timer&) override {}
        // A null picture means the form itself is refreshed, and that is noted; the refresh of a
        // single picture is dropped.
        void Refresh(Picture* p) override {
            if (!p) Note("refresh");
        }
        void BringToFront() override { Note("front"); }
        bool ClientScreenPosition(int32_t&, int32_t&) override { return false; }
    };

    // The toolkit owns the view and hands out a bare pointer. Because the view lives on the heap,
    // that pointer stays good while views_ grows, until DetachForm erases the entry.
    FormView* AttachForm(Form& form) override {
        views_.push_back(std::make_unique<View>(this, &form));
        return views_.back().get();
    }
    void DetachForm(Form&, FormView* view) override {
        std::erase_if(views_, [view](const auto& v) { return v.get() == view; });
    }

    std::vector<std::string> Log;

private:
    std::vector<std::unique_ptr<View>> views_;
};

class Overview : public MapViewTest {
protected:
    void SetUp() override {
        // Set before the base class runs, because its SetUp already reaches the main window
        // through frmMain().
        SetToolkit(&toolkit_);
        MapViewTest::SetUp();
    }
    void TearDown() override {
        // The reverse order: the base class takes both windows down while the toolkit that owns
        // their views is still set, and the pointer is taken back before toolkit_ is destroyed
        // with the fixture.
        MapViewTest::TearDown();
        SetToolkit(nullptr);
    }
    RecordingToolkit toolkit_;
};

// The square of cell (x, y) in the window's image is all one colour; which one.
Colour Square(const FrmSMap& w, int x, int y) {
    // The top left pixel is the sample for the whole 3 x 3 square: cell (5, 6) covers x 15 to 17
    // and y 18 to 20. A mixed square gives Marker, which no drawing writes, so a comparison with a
    // real colour fails.
    Colour c = w.Image.Pixel(3 * x, 3 * y);
    for (int dy = 0; dy < 3; ++dy)
        for (int dx = 0; dx < 3; ++dx)
            if (w.Image.Pixel(3 * x + dx, 3 * y + dy) != c) return Marker;
    return c;
}

TEST_F(Overview, ColoursByKind) {
    struct Case {
        int16_t type, sub;
        Colour want;
    };
    // Some pairs sit on both sides of a change: type 10 has the lighter grey at sub 10 and the
    // darker at 11, type 2 sets sub 0 apart from 1 and -5. Type 1 with sub 9 or -1 gets the
    // magenta of sub 8.
    const Case cases[] = {
        {1, 0, RGB(0, 160, 0)},      {1, 1, RGB(0, 0, 128)},       {1, 2, RGB(0, 0, 255)},
        {1, 3, RGB(255, 128, 32)},   {1, 4, RGB(160, 160, 160)},   {1, 5, RGB(255, 224, 160)},
        {1, 6, RGB(96, 0, 0)},       {1, 7, RGB(96, 0, 0)},        {1, 8, RGB(255, 0, 255)},
        {1, 9, RGB(255, 0, 255)},    {1, -1, RGB(255, 0, 255)},    {2, 0, RGB(0, 128, 0)},
        {2, 1, RGB(0, 96, 0)},       {2, -5, RGB(0, 96, 0)},       {10, 0, RGB(128, 128, 128)},
        {10, 10, RGB(128, 128, 128)}, {10, -1, RGB(128, 128, 128)}, {10, 11, RGB(96, 96, 96)},
        {10, 21, RGB(96, 96, 96)},   {10, 500, RGB(96, 96, 96)},   {11, 9, RGB(160, 160, 160)},
        {12, 3, RGB(255, 0, 128)},   {20, 16, RGB(255, 255, 0)},   {21, 0, RGB(208, 208, 0)},
        {22, 7, RGB(192, 192, 0)},   {23, 0, RGB(160, 160, 0)},    {31, 2, RGB(255, 0, 0)},
        {32, 0, RGB(208, 0, 0)},     {33, 3, RGB(192, 0, 0)},      {34, 7, RGB(160, 0, 0)},
        {0, 0, RGB(0, 255, 255)},    {42, 0, RGB(0, 255, 255)},    {80, 2, RGB(0, 255, 255)},
        {81, 0, RGB(0, 255, 255)},   {-1, 0, RGB(0, 255, 255)},    {99, 1, RGB(0, 255, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OverviewColour(c.type, c.sub), c.want) << c.type << "," << c.sub;
}

TEST_F(Overview, MadeHiddenAtItsFirstReference) {
    EXPECT_FALSE(OverviewWindowExists());
    DrawOverviewCell(0, 0);
    ASSERT_TRUE(OverviewWindowExists());
    FrmSMap& w = frmSMap();
    EXPECT_TRUE(w.Loaded());
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(w.Caption(), "マップ");
    EXPECT_EQ(w.BorderStyle(), FormBorder::FixedToolWindow);
    EXPECT_FALSE(w.ShowInTaskbar());
    // 81 cells, 0 to 80, at 3 pixels each make 243. Pixel (242, 242) belongs to cell (80, 80),
    // still blank because cell (0, 0) alone was painted.
    EXPECT_EQ(w.Image.Width, 243);
    EXPECT_EQ(w.Image.Height, 243);
    EXPECT_EQ(w.Image.Pixel(242, 242), ColourWindow);
    EXPECT_FALSE(w.View.Filled());
    EXPECT_EQ(w.View.BorderColor(), ColourWindowText);
    EXPECT_EQ(w.Dragging, 0);
    EXPECT_EQ(std::count(toolkit_.Log.begin(), toolkit_.Log.end(), "frmSMap show"), 0);
}

TEST_F(Overview, PressAndDragCentreTheViewOnTheCellUnderThePointer) {
    struct Step {
        std::string name;
        bool press;  // a left press, else a move during the drag
        float x, y;
        int16_t viewX, viewY;
    };
    // The cell is the pointer's position divided by 3 and cut towards zero: 100 gives 33, -2 gives
    // 0 and -3 gives -1. It is not held to the map, so 400.4 gives 133. The moves rely on the
    // press in the first step, so the order matters.
    const std::vector<Step> steps = {
        {"press", true, 100, 50, 33, 16},
        {"drag to the last cell", false, 242, 242, 80, 80},
        {"drag past the left edge, still cell 0", false, -2, 50, 0, 16},
        {"one pixel further: cell -1", false, -3, 50, -1, 16},
        {"far beyond the bottom right", false, 400.4f, 300.5f, 133, 100},
    };
    FillMap(Ground);
    FrmSMap& w = frmSMap();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        MapImage().Clear(Marker);
        if (s.press)
            w.RaiseMouseDown(MouseLeft, 0, s.x, s.y);
        else
            w.RaiseMouseMove(0, 0, s.x, s.y);
        EXPECT_EQ(w.Dragging, -1);
        EXPECT_EQ(G.ViewX, s.viewX);
        EXPECT_EQ(G.ViewY, s.viewY);
        // The frame spans 17 cells of 3 pixels, 51, with 8 cells before the centre: ViewX 33 puts
        // its left edge at 75, ViewX 0 at -24.
        EXPECT_EQ(w.View.Left(), (s.viewX - 8) * 3);
        EXPECT_EQ(w.View.Top(), (s.viewY - 8) * 3);
        EXPECT_EQ(w.View.Width(), 51);
        EXPECT_EQ(w.View.Height(), 51);
        // The main view was redrawn around the new centre.
        bool centreInMap = s.viewX >= 0 && s.viewX <= 80 && s.viewY >= 0 && s.viewY <= 80;
        EXPECT_EQ(At(Left(0, 0) + 16, Top(0, 0) + 2), centreInMap ? GroundGreen : ColourBlack);
        // The leftmost cell's box starts at x = 258 - 256 = 2, so no cell reaches this pixel;
        // black instead of Marker shows that the picture was cleared.
        EXPECT_EQ(At(1, 1), ColourBlack);
    }
}

TEST_F(Overview, OnlyALeftPressStartsADragAndAnyReleaseEndsIt) {
    FrmSMap& w = frmSMap();
    G.ViewX = G.ViewY = 40;
    MapImage().Clear(Marker);
    w.RaiseMouseDown(MouseRight, 0, 100, 50);
    w.RaiseMouseDown(MouseLeft | MouseRight, 0, 100, 50);
    // The button passed with a move does not count: with no drag begun this one is ignored, while
    // the drag test above moves with button 0.
    w.RaiseMouseMove(MouseLeft, 0, 10, 10);
    EXPECT_EQ(w.Dragging, 0);
    EXPECT_EQ(G.ViewX, 40);
    EXPECT_EQ(G.ViewY, 40);
    EXPECT_EQ(At(1, 1), Marker);  // nothing redrawn

    for (int16_t release : {MouseLeft, MouseRight, MouseMiddle}) {
        SCOPED_TRACE(release);
        // 30 / 3 puts the view on cell 10. The press at 90 would give 30 and the move after the
        // release 50, so a ViewX still at 10 shows that both were ignored.
        w.RaiseMouseDown(MouseLeft, 0, 30, 30);
        EXPECT_EQ(G.ViewX, 10);
        // A second press during the drag does nothing.
        w.RaiseMouseDown(MouseLeft, 0, 90, 90);
        EXPECT_EQ(G.ViewX, 10);
        w.RaiseMouseUp(release, 0, 60, 60);
        EXPECT_EQ(w.Dragging, 0);
        w.RaiseMouseMove(MouseLeft, 0, 150, 150);
        EXPECT_EQ(G.ViewX, 10);
    }
}

TEST_F(Overview, ClosedWindowComesBackBlankAndIsPaintedAgain) {
    FillMap(Ground);
    DrawOverviewAll();
    EXPECT_EQ(Square(frmSMap(), 80, 80), RGB(0, 160, 0));
    // Closing destroys the window, so a reference taken before is dead; the test calls frmSMap()
    // anew below.
    ASSERT_TRUE(frmSMap().RequestClose());  // the close box
    EXPECT_FALSE(OverviewWindowExists());

    // A cell that changes while the window is closed makes a new hidden window with its square.
    SetKind(5, 6, Water);
    DrawOverviewCell(5, 6);
    ASSERT_TRUE(OverviewWindowExists());
    FrmSMap& again = frmSMap();
    EXPECT_FALSE(again.Visible());
    EXPECT_EQ(again.Dragging, 0);
    EXPECT_EQ(Square(again, 5, 6), RGB(0, 0, 128));
    EXPECT_EQ(Square(again, 5, 7), ColourWindow);
    EXPECT_EQ(Square(again, 80, 80), ColourWindow);

    // Opening it paints the whole map in use, and refreshes once.
    toolkit_.Log.clear();
    DrawOverviewAll();
    for (int x = 0; x <= 80; ++x)
        for (int y = 0; y <= 80; ++y)
            ASSERT_EQ(Square(again, x, y), x == 5 && y == 6 ? RGB(0, 0, 128) : RGB(0, 160, 0)) << x << "," << y;
    EXPECT_EQ(toolkit_.Log, std::vector<std::string>{"frmSMap refresh"});
}

TEST_F(Overview, SquaresOfALargerMapAndCellsOffTheLayers) {
    G.MapSizeX = 100;
    G.MapSizeY = 90;
    FillMap(Ground);
    // This cell's square would start at pixel (300, 270), past the 243 pixel image, so the full
    // drawing meets cells that have no room in the window.
    SetKind(100, 90, House);
    DrawOverviewAll();
    FrmSMap& w = frmSMap();
    EXPECT_EQ(Square(w, 80, 80), RGB(0, 160, 0));  // the last square inside the window
    DrawOverviewCell(101, 0);                      // off the layers: nothing is painted
    DrawOverviewCell(-1, 5);
    EXPECT_EQ(w.Image.Pixel(0, 15), RGB(0, 160, 0));
}

TEST_F(Overview, DoubleClickMinimizesOrRestoresTheMainWindow) {
    struct Case {
        WindowState before, after;
        std::vector<std::string> log;
    };
    // Minimizing the main window brings the overview to the front; restoring shows the main window
    // and brings that forward. The restored state is Normal even though the case before started
    // from Maximized.
    const std::vector<Case> cases = {
        {WindowState::Normal, WindowState::Minimized, {"frmSMap front"}},
        {WindowState::Maximized, WindowState::Minimized, {"frmSMap front"}},
        {WindowState::Minimized, WindowState::Normal, {"frmMain show", "frmMain front"}},
    };
    FrmMain& main = frmMain();
    main.Show();
    FrmSMap& w = frmSMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.before));
        main.SetWindowState(c.before);
        toolkit_.Log.clear();
        w.RaiseDblClick();
        EXPECT_EQ(main.WindowState(), c.after);
        EXPECT_TRUE(main.Visible());
        EXPECT_EQ(toolkit_.Log, c.log);
    }
}

}  // namespace
