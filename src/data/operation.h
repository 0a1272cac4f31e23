#pragma once

#include "engine/base/owner.h"

namespace vl {

/// A job of several requests in a row under one handle. They are started on `steps`, and their callbacks
/// keep the operation alive by holding it.
class Operation : public Job {
public:
    Owner& steps() { return steps_; }

protected:
    void cancelled() override { steps_.end(); }

private:
    struct Steps : Owner {
        using Owner::end;
    };

    Steps steps_;
};

}  // namespace vl
