#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "drive/hands.h"
#include "platform/runtime.h"

namespace vl {

/// A headless runtime with nothing of the app on it.
class BareStage : public testing::Test, public Hands {
protected:
    QTemporaryDir home;
    Runtime runtime{Runtime::headless(home.path())};
    Owner owner;
};

}  // namespace vl
