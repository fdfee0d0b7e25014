// The one object through which a host starts, suspends and resumes a game.
#pragma once

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application that exists, or null. `endApplication` deletes it.
    static Application* current();

    virtual bool onStartUp() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

// Gives the pages that the allocator holds free back to the system: for a quiet moment, such as a screen having
// handed over to another, since it walks the whole heap.
void giveBackFreeMemory();

// Leaves the running scene, destroys the application object, ends every service and closes the window.
void endApplication();

}  // namespace engine
