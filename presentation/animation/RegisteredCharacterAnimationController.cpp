/*
 * Plays clips by name: it writes them into override slots of one animator, then starts the state
 * that uses the slot. Awake finds the animator and the sound service, builds name tables over the
 * configured lists, resolves the limbs and draws the first body idle clips, so it has to run
 * before the rest. Enabling hooks the idle-state callbacks, which draw a new clip for the state
 * just entered; play requests go through the clip tables to the triggered slots. Both paths end in
 * the foley look-up. OnAnimatorIK works apart from them, on the limb records.
 */
#include "presentation/animation/RegisteredCharacterAnimationController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/logging/Dbg.h"
#include "framework/services/ServiceLocator.h"
#include "presentation/animation/StateEnterCallback.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EmitterConfig.h"

namespace Roadmoor {

using engine::AnimationClipPtr;
using engine::AvatarIKGoal;
using engine::HumanBodyBones;

namespace {

// Linear search by name; the result points into the table and is good only until the table is
// changed or rebuilt.
const AnimationClipPtr* Find(const RegisteredCharacterAnimationController::ClipTable& table,
                             std::string_view name) {
  for (const auto& [key, clip] : table)
    if (key == name) return &clip;
  return nullptr;
}

// The table is const but the entry returned is not: the table stores plain pointers to the
// configured entries, which lets SetIdleActive switch them through this look-up.
RegisteredCharacterAnimationController::IdleAnimation* Find(
    const RegisteredCharacterAnimationController::IdleTable& table, std::string_view name) {
  for (const auto& [key, idle] : table)
    if (key == name) return idle;
  return nullptr;
}

// Each clip is looked up in the table built so far, so clips named Wave, Nod, Wave give two
// entries, with Wave bound to the first.
RegisteredCharacterAnimationController::ClipTable BuildTable(const std::vector<AnimationClipPtr>& clips) {
  RegisteredCharacterAnimationController::ClipTable table;
  for (const auto& clip : clips)
    if (clip && !Find(table, clip->name)) table.emplace_back(clip->name, clip);
  return table;
}

// Takes the list by non-const reference because the table keeps the address of each entry, not a
// copy. Changes to enabled and probability are thus seen on both sides, and the idle lists must
// not grow, shrink or be reordered once Awake has run.
RegisteredCharacterAnimationController::IdleTable BuildTable(
    std::vector<RegisteredCharacterAnimationController::IdleAnimation>& idles) {
  RegisteredCharacterAnimationController::IdleTable table;
  for (auto& idle : idles)
    if (idle.animationClip && !Find(table, idle.animationClip->name))
      table.emplace_back(idle.animationClip->name, &idle);
  return table;
}

const char* LimbName(AvatarIKGoal goal) {
  switch (goal) {
    case AvatarIKGoal::LeftHand:
      return "left hand";
    case AvatarIKGoal::RightHand:
      return "right hand";
    case AvatarIKGoal::LeftFoot:
      return "left foot";
    case AvatarIKGoal::RightFoot:
      return "right foot";
  }
  // Reached only for a value outside the four goals; the error text then has no limb name.
  return "";
}

}  // namespace

void RegisteredCharacterAnimationController::Awake() {
  RegisteredAssetBase::Awake();
  // Without a service locator _soundService stays empty and PlayFoleySound returns at once. This
  // and the Init below come early because the idle clips set at the end of Awake already sound
  // their foley.
  if (Tarnwick::Services::ServiceLocator::IsInstantiated())
    _soundService = Tarnwick::Services::ServiceLocator::Instance()->GetService<SoundService>();
  if (_foleySounds) _foleySounds->Init();
  // These checks only log; the setup goes on with lists that are too short.
  if (_sanityCheckAnimations) {
    if (_bodyIdleAnimations.empty()) Tarnwick::Dbg::LogError("No body idle animations configured!", this);
    if (_bodyIdleAnimations.size() <= 1)
      Tarnwick::Dbg::LogError("Body idle animation list has less than two animation clips!", this);
    if (_faceIdleAnimations.size() <= 1)
      Tarnwick::Dbg::LogError("Face idle animation list has less than two animation clips!", this);
  }
  _animator = node().GetComponent<engine::Animator>();
  // Without an animator the tables are still built, but there is no override controller, so
  // FillSlot refuses every write.
  if (!_animator) {
    Tarnwick::Dbg::LogError("No animator on character controller " + node().name(), this);
  } else {
    // A configured controller is used itself, not copied, so slot writes land in that shared
    // object. Otherwise a new one is made over the animator's current controller.
    _animatorOverrideController =
        animatorOverrideController
            ? animatorOverrideController
            : std::make_shared<engine::AnimatorOverrideController>(_animator->runtimeAnimatorController());
    _animator->SetOverrideController(_animatorOverrideController);
  }
  _bodyIdleAnimationDictionary = BuildTable(_bodyIdleAnimations);
  _faceIdleAnimationDictionary = BuildTable(_faceIdleAnimations);
  _bodyAnimationDictionary = BuildTable(_bodyAnimationClips);
  _faceAnimationDictionary = BuildTable(_faceAnimationClips);
  TakeLimbs();
  // Each state has two names: its own, used for Play and the callbacks, and the slot key copied
  // here, used for override writes. The keys must be ready before the first SetBodyIdleState call
  // below and stay the same whatever clip is put into the slot.
  _bodyIdleState1ClipName = _bodyIdleState1Animation;
  _bodyIdleState2ClipName = _bodyIdleState2Animation;
  _bodyTriggeredStateClipName = _bodyTriggeredStateAnimation;
  _faceIdleState1ClipName = _faceIdleState1Animation;
  _faceIdleState2ClipName = _faceIdleState2Animation;
  _faceTriggeredStateClipName = _faceTriggeredStateAnimation;
  // Both body slots get a clip without waiting for a state callback. The draws are separate, so
  // both can give the same clip.
  SetBodyIdleState1(GetRandomIdleAnimation(_bodyIdleAnimationDictionary));
  SetBodyIdleState2(GetRandomIdleAnimation(_bodyIdleAnimationDictionary));
  // Comes last so that an animator that was disabled starts with its overrides and first clips in
  // place.
  if (_animator) _animator->SetEnabled(true);
}

// Builds the limb records for OnAnimatorIK and needs _animator, since the bones come from it. The
// records hold addresses of this object's own fields, so a snap distance changed later is picked
// up, and the component must stay at the same address while they are in use.
void RegisteredCharacterAnimationController::TakeLimbs() {
  const std::array<std::tuple<AvatarIKGoal, HumanBodyBones, const engine::Ref<engine::Node>*,
                              const engine::Ref<engine::Node>*, const float*>,
                   4>
      limbs{{{AvatarIKGoal::LeftHand, HumanBodyBones::LeftHand, &_leftHandIKTarget, &_leftHandBasePosition,
              &_leftHandSnapDistance},
             {AvatarIKGoal::RightHand, HumanBodyBones::RightHand, &_rightHandIKTarget, &_rightHandBasePosition,
              &_rightHandSnapDistance},
             {AvatarIKGoal::LeftFoot, HumanBodyBones::LeftFoot, &_leftFootIKTarget, &_leftFootBasePosition,
              &_leftFootSnapDistance},
             {AvatarIKGoal::RightFoot, HumanBodyBones::RightFoot, &_rightFootIKTarget, &_rightFootBasePosition,
              &_rightFootSnapDistance}}};
  for (std::size_t i = 0; i < limbs.size(); ++i) {
    const auto& [goal, bone, target, base, snap] = limbs[i];
    Limb& limb = _limbs[i];
    // The members left out take their defaults, so a limb starts at weight 0.
    limb = {goal, target, base, snap, _animator ? _animator->GetBoneTransform(bone) : nullptr};
    // Decided once: a limb whose target is assigned only after Awake stays out of use.
    limb.usable = *target && *base && limb.bone;
    // A limb without a target is simply not in use and gives no message; only a target that lacks
    // its base position or bone is reported.
    if (*target && !limb.usable)
      Tarnwick::Dbg::LogError(std::string("The ") + LimbName(goal) +
                                  " has an inverse-kinematics target but no base position or bone on " +
                                  node().name(),
                              this);
  }
}

// Subscribing goes through _animator, so Awake must have run first; without an animator nothing is
// hooked.
void RegisteredCharacterAnimationController::OnEnable() {
  RegisteredAssetBase::OnEnable();
  SubscribeStateCallbacks(true);
}

void RegisteredCharacterAnimationController::OnDisable() {
  // Takes back what OnEnable added, so that disabling and enabling again does not leave two
  // handlers drawing clips for one state entry.
  SubscribeStateCallbacks(false);
  RegisteredAssetBase::OnDisable();
}

// Hooks or unhooks a handler on each callback whose stateName equals a configured idle state name.
// Both directions match by name, so the names must not change between enabling and disabling, or
// handlers added earlier would not be found again.
void RegisteredCharacterAnimationController::SubscribeStateCallbacks(bool subscribe) {
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  using Handler = void (RegisteredCharacterAnimationController::*)(const engine::AnimatorStateInfo&, int);
  const std::array<std::pair<const std::string*, Handler>, 4> handlers{
      {{&_bodyIdleState1, &RegisteredCharacterAnimationController::OnBodyIdleState1Entered},
       {&_bodyIdleState2, &RegisteredCharacterAnimationController::OnBodyIdleState2Entered},
       {&_faceIdleState1, &RegisteredCharacterAnimationController::OnFaceIdleState1Entered},
       {&_faceIdleState2, &RegisteredCharacterAnimationController::OnFaceIdleState2Entered}}};
  for (StateEnterCallback* callback : animator->GetBehaviours<StateEnterCallback>()) {
    for (const auto& [state, handler] : handlers) {
      if (callback->stateName != *state) continue;
      // Remove gets a new delegate, built from the same object and method as the one added; the
      // construction has to stay shared by both branches.
      const engine::Delegate<void(const engine::AnimatorStateInfo&, int)> action(this, handler);
      if (subscribe) callback->OnStateEntered.Add(action);
      else callback->OnStateEntered.Remove(action);
    }
  }
}

// The four entry handlers draw from their layer's table and set the slot of the state being
// entered. The setters go through SetAnyState, so the drawn clip's foley sounds too, and a null
// draw leaves the slot as it was.
void RegisteredCharacterAnimationController::OnBodyIdleState1Entered(const engine::AnimatorStateInfo&, int) {
  SetBodyIdleState1(GetRandomIdleAnimation(_bodyIdleAnimationDictionary));
}
void RegisteredCharacterAnimationController::OnBodyIdleState2Entered(const engine::AnimatorStateInfo&, int) {
  SetBodyIdleState2(GetRandomIdleAnimation(_bodyIdleAnimationDictionary));
}
void RegisteredCharacterAnimationController::OnFaceIdleState1Entered(const engine::AnimatorStateInfo&, int) {
  SetFaceIdleState1(GetRandomIdleAnimation(_faceIdleAnimationDictionary));
}
void RegisteredCharacterAnimationController::OnFaceIdleState2Entered(const engine::AnimatorStateInfo&, int) {
  SetFaceIdleState2(GetRandomIdleAnimation(_faceIdleAnimationDictionary));
}

bool RegisteredCharacterAnimationController::HasBodyAnimation(std::string_view clipName) const {
  return Find(_bodyAnimationDictionary, clipName) != nullptr;
}
bool RegisteredCharacterAnimationController::HasFacialAnimation(std::string_view clipName) const {
  return Find(_faceAnimationDictionary, clipName) != nullptr;
}
// Null stands for an unknown name, and the play methods use it as their check. Idle clips live in
// separate tables and are not found here unless they are also in the body clip list.
AnimationClipPtr RegisteredCharacterAnimationController::GetBodyAnimation(std::string_view clipName) const {
  const AnimationClipPtr* clip = Find(_bodyAnimationDictionary, clipName);
  return clip ? *clip : nullptr;
}
AnimationClipPtr RegisteredCharacterAnimationController::GetFacialAnimation(std::string_view clipName) const {
  const AnimationClipPtr* clip = Find(_faceAnimationDictionary, clipName);
  return clip ? *clip : nullptr;
}

// The single place that writes to the override controller. False means nothing was changed, and
// callers make their follow-up depend on it: the foley in SetAnyState, the recorded length in the
// triggered setters.
bool RegisteredCharacterAnimationController::FillSlot(std::string_view slot, const AnimationClipPtr& clip) {
  if (!clip || !_animatorOverrideController) return false;
  _animatorOverrideController->Set(slot, clip);
  return true;
}

std::string RegisteredCharacterAnimationController::SetAnyState(std::string_view /*stateName*/,
                                                                std::string_view currentStateClipName,
                                                                const AnimationClipPtr& newClip) {
  // The empty result also covers a missing override controller. In either case the foley is
  // skipped, so no sound plays for a clip that was not put in.
  if (!FillSlot(currentStateClipName, newClip)) return "";
  PlayFoleySound(newClip.get());
  return newClip->name;
}

// The length changes only if the slot took the clip: a clip of 2.5 seconds sets 2.5, while a
// refused write keeps the earlier value.
void RegisteredCharacterAnimationController::SetBodyTriggeredState(const AnimationClipPtr& clip) {
  if (FillSlot(_bodyTriggeredStateClipName, clip)) BodyAnimationLength = clip->length;
}
void RegisteredCharacterAnimationController::SetFaceTriggeredState(const AnimationClipPtr& clip) {
  if (FillSlot(_faceTriggeredStateClipName, clip)) FacialAnimationLength = clip->length;
}

void RegisteredCharacterAnimationController::PlayBodyAnimation(std::string_view clipName, bool immediately) {
  const AnimationClipPtr clip = GetBodyAnimation(clipName);
  if (!clip) {
    Tarnwick::Dbg::LogError("Tried to play non-existent animation clip <i>'" + std::string(clipName) +
                                "'</i> on character controller <i>'" + node().name() + "'</i>",
                            this);
    return;
  }
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  // The slot is filled before the state is started, so that the state does not begin with the
  // previous gesture's clip.
  SetBodyTriggeredState(clip);
  if (immediately) animator->Play(_bodyTriggeredState);
  else animator->SetTrigger(_bodyTrigger);
  // The foley starts with the request, also when the state is to be reached through the trigger.
  PlayFoleySound(clip.get());
}

// Same steps as PlayBodyAnimation on the face's own table, slot, state and trigger; the body's
// slot and BodyAnimationLength are left alone.
void RegisteredCharacterAnimationController::PlayFacialAnimation(std::string_view clipName, bool immediately) {
  const AnimationClipPtr clip = GetFacialAnimation(clipName);
  if (!clip) {
    Tarnwick::Dbg::LogError(
        "Tried to play non-existent animation clip " + std::string(clipName) + " on character " + node().name(),
        this);
    return;
  }
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  SetFaceTriggeredState(clip);
  if (immediately) animator->Play(_faceTriggeredState);
  else animator->SetTrigger(_faceTrigger);
  PlayFoleySound(clip.get());
}

void RegisteredCharacterAnimationController::PlayFullBodyAnimation(std::string_view bodyClipName,
                                                                   std::string_view faceClipName,
                                                                   bool immediately) {
  const AnimationClipPtr body = GetBodyAnimation(bodyClipName);
  const AnimationClipPtr face = GetFacialAnimation(faceClipName);
  // Both clips are checked before either slot is written, so an unknown face name does not leave a
  // body gesture running alone.
  if (!body || !face) {
    Tarnwick::Dbg::LogError("Tried to play non-existent animation clip among " + std::string(bodyClipName) +
                                ", " + std::string(faceClipName) + " on character " + node().name(),
                            this);
    return;
  }
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  SetBodyTriggeredState(body);
  SetFaceTriggeredState(face);
  if (immediately) {
    animator->Play(_bodyTriggeredState);
    animator->Play(_faceTriggeredState);
  } else {
    animator->SetTrigger(_bodyTrigger);
    animator->SetTrigger(_faceTrigger);
  }
  // Each clip is looked up for its own foley, so one call can start two sounds.
  PlayFoleySound(body.get());
  PlayFoleySound(face.get());
}

// Fires the body's return trigger only; the face layer is not touched.
void RegisteredCharacterAnimationController::ForceReturnToIdle() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(_bodyReturnTrigger);
}

void RegisteredCharacterAnimationController::SetIdleActive(IdleTable& table,
                                                           const std::vector<std::string>& clipNames,
                                                           bool value) {
  // An unknown name is logged and the loop goes on, so the other names still take effect. Only the
  // flag changes: probability keeps its value, which is fine for the draw, as it adds up the
  // enabled weights afresh.
  for (const auto& name : clipNames) {
    if (IdleAnimation* idle = Find(table, name)) idle->enabled = value;
    else Tarnwick::Dbg::LogError("Tried accessing non-existing idle animation with name " + name, this);
  }
}
void RegisteredCharacterAnimationController::SetBodyIdleAnimationSetActive(
    const std::vector<std::string>& clipNames, bool value) {
  SetIdleActive(_bodyIdleAnimationDictionary, clipNames, value);
}
void RegisteredCharacterAnimationController::SetFacialIdleAnimationSetActive(
    const std::vector<std::string>& clipNames, bool value) {
  SetIdleActive(_faceIdleAnimationDictionary, clipNames, value);
}

void RegisteredCharacterAnimationController::SetBodyIdleState1(const AnimationClipPtr& clip) {
  SetAnyState(_bodyIdleState1, _bodyIdleState1ClipName, clip);
}
void RegisteredCharacterAnimationController::SetBodyIdleState2(const AnimationClipPtr& clip) {
  SetAnyState(_bodyIdleState2, _bodyIdleState2ClipName, clip);
}
void RegisteredCharacterAnimationController::SetFaceIdleState1(const AnimationClipPtr& clip) {
  SetAnyState(_faceIdleState1, _faceIdleState1ClipName, clip);
}
void RegisteredCharacterAnimationController::SetFaceIdleState2(const AnimationClipPtr& clip) {
  SetAnyState(_faceIdleState2, _faceIdleState2ClipName, clip);
}

void RegisteredCharacterAnimationController::SetIdleWeights(IdleTable& table) {
  // With 4 of 5 entries enabled, those four get 0.25 and the fifth 0. With none enabled the
  // division is never reached and all weights stay 0.
  const auto enabled = std::count_if(table.begin(), table.end(), [](const auto& e) { return e.second->enabled; });
  for (auto& [name, idle] : table) idle->probability = 0.0f;
  for (auto& [name, idle] : table)
    if (idle->enabled) idle->probability = 1.0f / static_cast<float>(enabled);
}
void RegisteredCharacterAnimationController::BodyIdleWeight() { SetIdleWeights(_bodyIdleAnimationDictionary); }
void RegisteredCharacterAnimationController::FaceIdleWeight() { SetIdleWeights(_faceIdleAnimationDictionary); }

void RegisteredCharacterAnimationController::OnPause() {
  if (engine::Animator* animator = _animator.Get()) animator->SetSpeed(0.0f);
}
// Resuming sets the speed to 1 whatever it was before the pause.
void RegisteredCharacterAnimationController::OnResume() {
  if (engine::Animator* animator = _animator.Get()) animator->SetSpeed(1.0f);
}

// The first pass counts the enabled entries and adds up their weights, the second finds the drawn
// one. The weights need not add up to 1, because the draw is scaled to their total.
AnimationClipPtr RegisteredCharacterAnimationController::GetRandomIdleAnimation(const IdleTable& table) {
  int enabled = 0;
  float total = 0.0f;
  const IdleAnimation* only = nullptr;
  for (const auto& [name, idle] : table) {
    if (!idle->enabled) continue;
    ++enabled;
    total += idle->probability;
    only = idle;
  }
  // A lone enabled entry is returned without a draw, so its weight does not matter, even if it is
  // 0.
  if (enabled == 1) {
    _lastIdleClipName = only->animationClip->name;
    return only->animationClip;
  }
  if (enabled == 0) return nullptr;
  // Each entry owns a stretch of the range as long as its weight. With weights 0.1, 0.1 and 0.2
  // the total is 0.4; a draw of 0.25 passes the sums 0.1 and 0.2 and stops at 0.4, giving the
  // third clip.
  const float r = engine::Random::Shared().Range(0.0f, total);
  float sum = 0.0f;
  for (const auto& [name, idle] : table) {
    if (!idle->enabled) continue;
    sum += idle->probability;
    if (r < sum) return idle->animationClip;
  }
  // Reached when no running sum exceeds the draw, for example when all enabled weights are 0. The
  // idle setters ignore the null, so the previous clip stays.
  return nullptr;
}

// A missing sound service, a missing foley asset or a clip with no foley entry all end quietly;
// gestures and idles work without sound.
void RegisteredCharacterAnimationController::PlayFoleySound(const engine::AnimationClip* clip) {
  SoundService* sound = _soundService.Get();
  if (!sound || !_foleySounds) return;
  if (const auto* foley = _foleySounds->TryGetFoleySound(clip))
    SoundEventEmitterExtensions::PlayEvent(sound->Emitters().GetEmitter(foley->soundEmitterName, true),
                                           foley->soundEvent);
}

void RegisteredCharacterAnimationController::OnAnimatorIK(int /*layerIndex*/) {
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  // The share of the full weight to move in this call. The small addend keeps the division finite
  // when the blending time is 0. With a blending time of 1 second and a frame of 0.02 seconds the
  // step is about 0.02, so a full blend takes about 50 calls.
  const float step = engine::Time::deltaTime() / (_ikBlendingTime + 0.0001f);
  for (Limb& limb : _limbs) {
    if (!limb.usable) continue;
    // The references are checked again because the nodes can go away after TakeLimbs accepted the
    // limb. Skipping leaves the limb's stored weight as it is.
    const engine::Node* target = limb.target->Get();
    if (!target) continue;
    const engine::Node* base = limb.basePosition->Get();
    const engine::Node* bone = limb.bone.Get();
    if (!base || !bone) continue;
    float weight = limb.weight;
    // The distance is taken from the base position to the bone, not to the target. With a snap
    // distance of 0.2, a bone 0.15 away raises the weight by one step and one 0.3 away lowers it,
    // so the pull fades in and out instead of jumping.
    if (glm::distance(base->position(), bone->position()) < *limb.snapDistance)
      weight = weight < 1.0f ? weight + step : 1.0f;
    else
      weight = weight > 0.0f ? weight - step : 0.0f;
    animator->SetIKPositionWeight(limb.goal, weight);
    animator->SetIKRotationWeight(limb.goal, weight);
    animator->SetIKPosition(limb.goal, target->position());
    animator->SetIKRotation(limb.goal, target->rotation());
    // Kept for the next call, which goes on from here, and for IKWeight.
    limb.weight = weight;
  }
}

// A limb that is not usable reports 0, since OnAnimatorIK never raises its weight.
float RegisteredCharacterAnimationController::IKWeight(AvatarIKGoal goal) const {
  for (const Limb& limb : _limbs)
    if (limb.goal == goal) return limb.weight;
  return 0.0f;
}

// Ties field names to members for the engine's reflection. The defaults given here repeat the
// member initialisers in the class, so a default has to be changed in both places to stay the
// same. Lists, nodes and assets are given without a default.
void RegisteredCharacterAnimationController::Describe(
    engine::TypeBuilder<RegisteredCharacterAnimationController>& t) {
  using C = RegisteredCharacterAnimationController;
  t.Field<RegisterScope>("registrationLifetime", &C::registrationLifetime, RegisterScope::CREATION_DESTROY)
      .Field<bool>("setInactiveAfterRegistration", &C::setInactiveAfterRegistration, false)
      .Field("_bodyTrigger", &C::_bodyTrigger, std::string("BodyTrigger"))
      .Field("_bodyReturnTrigger", &C::_bodyReturnTrigger, std::string("BodyReturnToIdleTrigger"))
      .Field("_faceTrigger", &C::_faceTrigger, std::string("FacialTrigger"))
      .Field("_bodyIdleState1", &C::_bodyIdleState1, std::string("BodyIdle1"))
      .Field("_bodyIdleState2", &C::_bodyIdleState2, std::string("BodyIdle2"))
      .Field("_bodyTriggeredState", &C::_bodyTriggeredState, std::string("BodyTriggered"))
      .Field("_faceIdleState1", &C::_faceIdleState1, std::string("FaceIdle1"))
      .Field("_faceIdleState2", &C::_faceIdleState2, std::string("FaceIdle2"))
      .Field("_faceTriggeredState", &C::_faceTriggeredState, std::string("FaceTriggered"))
      .Field("_bodyIdleState1Animation", &C::_bodyIdleState1Animation, std::string("BodyIdle1Default"))
      .Field("_bodyIdleState2Animation", &C::_bodyIdleState2Animation, std::string("BodyIdle2Default"))
      .Field("_bodyTriggeredStateAnimation", &C::_bodyTriggeredStateAnimation, std::string("BodyTriggeredDefault"))
      .Field("_faceIdleState1Animation", &C::_faceIdleState1Animation, std::string("FaceIdle1Default"))
      .Field("_faceIdleState2Animation", &C::_faceIdleState2Animation, std::string("FaceIdle2Default"))
      .Field("_faceTriggeredStateAnimation", &C::_faceTriggeredStateAnimation, std::string("FaceTriggeredDefault"))
      .Field("_bodyIdleAnimations", &C::_bodyIdleAnimations)
      .Field("_faceIdleAnimations", &C::_faceIdleAnimations)
      .Field("_bodyAnimationClips", &C::_bodyAnimationClips)
      .Field("_faceAnimationClips", &C::_faceAnimationClips)
      .Field("_foleySounds", &C::_foleySounds)
      .Field("animatorOverrideController", &C::animatorOverrideController)
      .Field("_leftHandIKTarget", &C::_leftHandIKTarget)
      .Field("_rightHandIKTarget", &C::_rightHandIKTarget)
      .Field("_leftFootIKTarget", &C::_leftFootIKTarget)
      .Field("_rightFootIKTarget", &C::_rightFootIKTarget)
      .Field("_leftHandBasePosition", &C::_leftHandBasePosition)
      .Field("_rightHandBasePosition", &C::_rightHandBasePosition)
      .Field("_leftFootBasePosition", &C::_leftFootBasePosition)
      .Field("_rightFootBasePosition", &C::_rightFootBasePosition)
      .Field("_leftHandSnapDistance", &C::_leftHandSnapDistance, 0.2f)
      .Field("_rightHandSnapDistance", &C::_rightHandSnapDistance, 0.2f)
      .Field("_leftFootSnapDistance", &C::_leftFootSnapDistance, 0.2f)
      .Field("_rightFootSnapDistance", &C::_rightFootSnapDistance, 0.2f)
      .Field("_ikBlendingTime", &C::_ikBlendingTime, 1.0f)
      .Field("_sanityCheckAnimations", &C::_sanityCheckAnimations, false);
}

}  // namespace Roadmoor
