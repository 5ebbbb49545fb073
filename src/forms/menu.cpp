// Menus and timers: every change is reported to the form's backend.
#include "forms/menu.h"

#include "forms/form.h"
#include "forms/timer.h"

// Setters of menu items, menus and timers store a value only when it differs, then report it
// through Changed to the owning form, which passes it to its view if one is attached. An item
// holds no form pointer and goes through its menu. Until those links are set, a change is stored
// without a report.
void MenuItem::Changed() {
    if (menu_ && menu_->form_) menu_->form_->NotifyMenuItem(*this);
}
void MenuItem::SetCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    Changed();
}
void MenuItem::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    Changed();
}
void MenuItem::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Changed();
}

void Menu::Changed() {
    if (form_) form_->NotifyMenu(*this);
}
void Menu::SetCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    Changed();
}
void Menu::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    Changed();
}
void Menu::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Changed();
}
void Menu::AddItem(MenuItem& item) {
    // Linked and listed before Changed runs, so a view that rereads the menu finds the item with
    // its owner.
    item.menu_ = this;
    items_.push_back(&item);
    Changed();
}

void Timer::Changed() {
    if (form_) form_->NotifyTimer(*this);
}
void Timer::SetInterval(int32_t ms) {
    if (ms == interval_) return;
    interval_ = ms;
    Changed();
}
void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Changed();
}
