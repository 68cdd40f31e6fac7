#include "app/private/startupstate.h"

namespace startup {

// None yet: every message Qt says while starting is passed on, or quoted when the start fails.
bool heldBackForGood(QtMsgType, const QMessageLogContext &, const QString &)
{
    return false;
}

}  // namespace startup
