/*
 * Checks that controls hold their own state, with no toolkit or window set up. The tests cover
 * groups with gaps in their indexes, the change event of a label, the image behind a picture, and
 * menus whose items stay reachable through their owners. Each test builds its own controls, so
 * none depends on another having run.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/menu.h"
#include "forms/picture.h"

TEST(ControlArray, OnlyTheAddedIndexesExist) {
    ControlArray<Label> group;
    group.Add(1).SetCaption("one");
    group.Add(98).SetCaption("line");
    EXPECT_EQ(group(98).Caption(), "line");
    EXPECT_EQ(group(98).Index(), 98);
    EXPECT_TRUE(group.Exists(1));
    EXPECT_FALSE(group.Exists(2));
    // Find answers null for an index never added, while the call operator below throws for one;
    // code unsure of an index needs Exists or Find first.
    EXPECT_EQ(group.Find(50), nullptr);
    EXPECT_THROW(group(2), std::out_of_range);
    EXPECT_EQ(group.Indexes(), (std::vector<int16_t>{1, 98}));
    // Adding an index twice keeps its member.
    Label* first = &group(1);
    EXPECT_EQ(&group.Add(1), first);
    EXPECT_EQ(group(1).Caption(), "one");
}

TEST(Label, ChangeEventFiresOncePerChangeOfTheCaption) {
    Label label;
    std::vector<std::string> seen;
    // The handler reads the caption back from the label, so the new text must already be stored
    // when the event fires.
    label.OnChange = [&] { seen.push_back(label.Caption()); };
    label.SetCaption("");       // already empty: no change
    label.SetCaption("こんにちは");
    label.SetCaption("こんにちは");  // the same text again: no change
    label.SetCaption("");
    label.SetCaption("こんにちは");
    EXPECT_EQ(seen, (std::vector<std::string>{"こんにちは", "", "こんにちは"}));
}

TEST(Picture, ImageIsTheInnerAreaAndKeepsWhatWasDrawnWhenResized) {
    Picture p;
    p.SetBackColor(ColourBlack);
    p.Move(8, 0, 66, 66);
    p.SetBorderStyle(BorderStyle::Single);
    // The border takes one pixel on each side: 66 - 2 = 64.
    EXPECT_EQ(p.ScaleWidth(), 64);
    EXPECT_EQ(p.ScaleHeight(), 64);
    p.Image.SetPixel(3, 4, RGB(1, 2, 3));
    // Changed after the drawing and before the growth, so the old black pixels and the new white
    // ones can be told apart.
    p.SetBackColor(ColourWhite);
    p.SetSize(546, 306);
    EXPECT_EQ(p.Width(), 546);
    // The border is taken off again: 546 - 2 = 544 and 306 - 2 = 304.
    EXPECT_EQ(p.Image.Width, 544);
    EXPECT_EQ(p.Image.Height, 304);
    EXPECT_EQ(p.Image.Pixel(3, 4), RGB(1, 2, 3));
    EXPECT_EQ(p.Image.Pixel(100, 100), ColourWhite);  // grown part in the back colour
    EXPECT_EQ(p.Image.Pixel(10, 10), ColourBlack);    // the old part as it was
    p.Cls();
    EXPECT_EQ(p.Image.Pixel(3, 4), ColourWhite);
    // The device context draws on the image whatever its size.
    EXPECT_EQ(p.hDC()->Target, &p.Image);
}

TEST(Picture, SetPictureWithAutoSizeTakesThePicturesSize) {
    Surface sheet(576, 496, RGB(9, 9, 9));
    Picture autoSized;
    autoSized.Move(64, 800, 10, 10);
    // Set before the picture, since it is SetPicture that replaces the 10 x 10 size given above.
    autoSized.SetAutoSize(true);
    autoSized.SetPicture(sheet);
    EXPECT_EQ(autoSized.Width(), 576);
    EXPECT_EQ(autoSized.Height(), 496);
    EXPECT_EQ(autoSized.Image.Pixel(575, 495), RGB(9, 9, 9));

    Picture fixed;
    fixed.SetBackColor(ColourBlack);
    fixed.Move(0, 0, 4, 4);
    // Without AutoSize the 2 x 2 picture covers only the top left corner, and the rest keeps the
    // back colour.
    fixed.SetPicture(Surface(2, 2, ColourWhite));
    EXPECT_EQ(fixed.Image.Width, 4);
    EXPECT_EQ(fixed.Image.Pixel(1, 1), ColourWhite);
    EXPECT_EQ(fixed.Image.Pixel(3, 3), ColourBlack);
}

TEST(Menu, ItemsKeepTheirOwnEnabledFlagWhileHidden) {
    Form form("frmTest");
    Menu menu;
    MenuItem item, separator;
    separator.SetCaption("-");
    item.SetCaption("警察署");
    item.SetVisible(false);
    item.SetEnabled(true);
    menu.AddItem(item);
    menu.AddItem(separator);
    form.AddMenu(menu);
    EXPECT_FALSE(item.Visible());
    EXPECT_TRUE(item.Enabled());
    EXPECT_TRUE(separator.IsSeparator());
    EXPECT_FALSE(item.IsSeparator());
    // The menu lists the very objects added, in order and hidden ones included, so they must
    // outlive its use of them.
    EXPECT_EQ(menu.Items(), (std::vector<MenuItem*>{&item, &separator}));
    EXPECT_EQ(item.OwnerMenu(), &menu);
    EXPECT_EQ(menu.OwnerForm(), &form);
}
