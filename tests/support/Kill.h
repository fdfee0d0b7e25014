// Kills the game as the system does, with SIGKILL and no warning, at a moment that the game itself names.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

using Report = std::function<void(const std::string&)>;

// Runs `play` in a child process, which reports a line when the moment has come and then plays or waits on. The child
// is killed as soon as the line arrives, and the line is kept in `reported`. Fails if the child ends in any other way.
testing::AssertionResult killWhenReported(const std::function<void(const Report&)>& play, std::string& reported,
                                          int seconds = 300);
