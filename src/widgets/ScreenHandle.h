#pragma once

namespace vk {

// The global handle of one screen (Form1 to Form9). The program creates its hidden screens after
// the main screen's first frame, in idle time; until then a screen's creation is pending, and
// reaching the screen through its handle (* or ->) creates it there and then, so that every move,
// and the bill reading the budget fields, finds it. Converting the handle to a pointer only looks:
// it is null while the screen does not exist.
template <class T> class ScreenHandle {
  public:
    ScreenHandle& operator=(T* screen) {
        screen_ = screen;
        pending_ = false;
        return *this;
    }
    operator T*() const { return screen_; }

    T& operator*() { return reach(); }
    T* operator->() { return &reach(); }

    // The screen is to be created later, or when it is first reached.
    void createLater() { pending_ = !screen_; }
    // Creates the screen now if its creation is pending.
    void createIfPending() {
        if (pending_) {
            pending_ = false;
            screen_ = new T;
        }
    }

  private:
    T& reach() {
        createIfPending();
        return *screen_;
    }

    T* screen_ = nullptr;
    bool pending_ = false;
};

} // namespace vk
