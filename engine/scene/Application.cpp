#include "engine/scene/Application.h"

#include <malloc.h>

#include "engine/base/Service.h"
#include "engine/base/Workers.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

Application* theApplication = nullptr;

}  // namespace

Application::Application() {
    theApplication = this;
}

Application::~Application() {
    theApplication = nullptr;
}

Application* Application::current() {
    return theApplication;
}

void giveBackFreeMemory() {
    malloc_trim(0);
}

void endApplication() {
    director().leaveAllScenes();
    delete theApplication;
    // The window goes last: the services hold objects of its GL context.
    const auto window = director().takeWindow();
    // The pool's work reads the package and fills what the services hold: none of it may outlive them.
    workers().cancel();
    endServices();
}

}  // namespace engine
