/*
 * Passes the phases of input actions on to listeners, in one class to events bound in the editor
 * and in the other to a single callback. Both classes keep the action they joined in subscribed_,
 * so the handlers are later removed from that same action even if actionReference has changed
 * since. The handlers log first and then check the phase before they call out.
 */
#include "vr/OXR_InputQuery.h"

#include "engine/core/Log.h"

namespace Roadmoor::VR {

namespace {
using Context = engine::actions::InputAction::CallbackContext;
using engine::actions::InputActionPhase;

// A context without an action is logged with an empty name.
void InputQueryNote(const Context& context, const char* what) {
  engine::Log::Info("[OXR_Input] action '" + (context.action ? context.action->name() : std::string()) + "' " + what);
}
}  // namespace

void OXR_InputQuery::Awake() {
  subscribed_ = actionReference ? actionReference->action() : nullptr;
  if (!subscribed_) return;
  subscribed_->performed += {this, &OXR_InputQuery::OnActionPerformed};
  subscribed_->canceled += {this, &OXR_InputQuery::OnActionCanceled};
}

void OXR_InputQuery::OnDestroy() {
  if (!subscribed_) return;
  subscribed_->performed -= {this, &OXR_InputQuery::OnActionPerformed};
  subscribed_->canceled -= {this, &OXR_InputQuery::OnActionCanceled};
  subscribed_.reset();
}

void OXR_InputQuery::OnActionPerformed(const Context& context) {
  InputQueryNote(context, "performed!");
  if (context.phase == InputActionPhase::Performed) onActionPerformed.Invoke();
}

void OXR_InputQuery::OnActionCanceled(const Context& context) {
  InputQueryNote(context, "canceled!");
  if (context.phase == InputActionPhase::Canceled) onActionCanceled.Invoke();
}

void OXR_InputQuery::Describe(engine::TypeBuilder<OXR_InputQuery>& t) {
  t.Field("actionReference", &OXR_InputQuery::actionReference)
      .Field("onActionPerformed", &OXR_InputQuery::onActionPerformed)
      .Field("onActionCanceled", &OXR_InputQuery::onActionCanceled);
}

// Assignment drops the old subscription and callback, and the record stays silent until Register
// is called on it. Self-assignment is skipped, as it would otherwise cost the record its own
// registration.
InputQueryConfig& InputQueryConfig::operator=(const InputQueryConfig& other) {
  if (this != &other) {
    Unsubscribe();
    actionReference = other.actionReference;
    registeredCallback = nullptr;
  }
  return *this;
}

void InputQueryConfig::Register(std::function<void()> callback) {
  registeredCallback = std::move(callback);
  // Leaving the old action first keeps a second Register from adding the handler twice, which
  // would run the callback twice for one performed phase.
  Unsubscribe();
  subscribed_ = actionReference ? actionReference->action() : nullptr;
  if (subscribed_) subscribed_->performed += {this, &InputQueryConfig::OnActionPerformed};
}

// The destructor relies on this: the handler is bound to this object's address and must not
// outlive it. A repeated call does nothing, since subscribed_ is reset.
void InputQueryConfig::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_->performed -= {this, &InputQueryConfig::OnActionPerformed};
  subscribed_.reset();
}

void InputQueryConfig::OnActionPerformed(const Context& context) {
  InputQueryNote(context, "performed!");
  // An empty std::function throws when called, hence the second test.
  if (context.phase == InputActionPhase::Performed && registeredCallback) registeredCallback();
}

}  // namespace Roadmoor::VR
