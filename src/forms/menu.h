// The menu bar of a form: top-level menus and the items under them.
//
// A form lists its top-level menus in menu-bar order (Form::AddMenu); each menu lists its items
// in menu order (Menu::AddItem). In the game the menus form the indexed group barMenu and each
// menu's items an indexed group of their own (barSystem, barBuild, ...), held in ControlArrays
// by the form class; the click event of every item of a group calls the group's handler with the
// item's index.
//
// An ampersand in a caption marks the access key ("ｼｽﾃﾑ(&F)"); an item whose caption is "-" is
// a separator. Visible and Enabled are the item's own flags: a hidden item keeps the enabled flag
// it was given, whatever the backend's menu reports of it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Form;
class Menu;

class MenuItem {
public:
    MenuItem() = default;
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsSeparator() const { return caption_ == "-"; }

    // The index within its group; -1 for an item of its own.
    int16_t Index() const { return index_; }
    Menu* OwnerMenu() const { return menu_; }

    std::function<void()> OnClick;
    // The player chose the item (the backend calls this only for a shown, enabled item).
    void RaiseClick() const {
        if (OnClick) OnClick();
    }

private:
    friend class Menu;
    template <typename T>
    friend class ControlArray;
    void Changed();

    std::string caption_;
    bool visible_ = true;
    bool enabled_ = true;
    int16_t index_ = -1;
    Menu* menu_ = nullptr;
};

class Menu {
public:
    Menu() = default;
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    int16_t Index() const { return index_; }
    Form* OwnerForm() const { return form_; }

    // Appends an item to the menu (menu order is the order of the calls).
    void AddItem(MenuItem& item);
    const std::vector<MenuItem*>& Items() const { return items_; }

private:
    friend class Form;
    friend class MenuItem;
    template <typename T>
    friend class ControlArray;
    void Changed();

    std::string caption_;
    bool visible_ = true;
    bool enabled_ = true;
    int16_t index_ = -1;
    Form* form_ = nullptr;
    std::vector<MenuItem*> items_;
};
