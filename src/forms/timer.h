// A periodic timer of a form: while it is enabled and its interval is above 0, its timer event
// fires every Interval milliseconds on the user-interface thread (the backend drives it; in
// headless runs nothing does, and tests call the handler themselves).
#pragma once

#include <cstdint>
#include <functional>

class Form;

class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int32_t Interval() const { return interval_; }
    void SetInterval(int32_t ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    Form* OwnerForm() const { return form_; }

    std::function<void()> OnTimer;
    void RaiseTimer() const {
        if (OnTimer) OnTimer();
    }

private:
    friend class Form;
    void Changed();

    int32_t interval_ = 0;
    bool enabled_ = true;
    Form* form_ = nullptr;
};
