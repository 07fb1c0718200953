/*
 * Registers the enums and classes of the input libraries with the type registry under the names
 * content uses for them. Each enum pairs names with values, and each class pairs field names with
 * member pointers. Within a group, enums and nested data types come ahead of the classes built
 * from them. The strings are independent of the C++ identifiers: renaming a member leaves content
 * alone, while changing a string breaks content that uses it.
 */
#include "engine/input/InputTypes.h"

#include "engine/data/Reflection.h"
#include "engine/input/ControlNames.h"
#include "engine/input/actions/InputActionAsset.h"
#include "engine/input/actions/InputActionReference.h"
#include "engine/input/actions/InputSystemUIInputModule.h"
#include "engine/input/actions/XRUIInputModule.h"
#include "engine/input/devices/DevicesInputModule.h"
#include "engine/input/devices/DevicesManager.h"
#include "engine/input/devices/TouchManager.h"
#include "engine/input/devices/TouchTrackControl.h"

namespace engine {

void RegisterInputTypes() {
  using namespace engine::actions;
  using Part = InputBinding::Part;
  // Filled by a loop instead of a written list, so a key added within kKeyCodeCount is registered
  // without a change here. The loop casts every index from 0 up to the count, so the KeyCode
  // values have to be contiguous from 0. The names come from KeyName, the same source content and
  // input files rely on.
  TypeRegistry::EnumInfo keys{"engine.KeyCode", {}};
  for (std::size_t i = 0; i < kKeyCodeCount; ++i)
    keys.values.emplace_back(KeyName(static_cast<KeyCode>(i)), static_cast<std::int64_t>(i));
  TypeRegistry::AddEnum(typeid(KeyCode), std::move(keys));
  RegisterEnum<InputAction::Type>("engine.actions.InputAction.Type", {{"Button", InputAction::Type::Button},
                                                                      {"Value", InputAction::Type::Value}});
  // These pairs are written by hand, so a Part added to the enum needs its own entry here before
  // content can name it.
  RegisterEnum<Part>("engine.actions.InputBinding.Part", {{"None", Part::None},
                                                          {"Negative", Part::Negative},
                                                          {"Positive", Part::Positive},
                                                          {"Left", Part::Left},
                                                          {"Right", Part::Right},
                                                          {"Down", Part::Down},
                                                          {"Up", Part::Up}});
  // The asset's data is registered from the inside out: bindings, then the actions that list them,
  // then the maps that list the actions, and last the asset itself.
  Reflect<InputActionAsset::BindingData>("engine.actions.InputActionAsset.BindingData")
      .Field("path", &InputActionAsset::BindingData::path)
      .Field("groups", &InputActionAsset::BindingData::groups)
      .Field("part", &InputActionAsset::BindingData::part, Part::None);
  Reflect<InputActionAsset::ActionData>("engine.actions.InputActionAsset.ActionData")
      .Field("name", &InputActionAsset::ActionData::name)
      .Field("type", &InputActionAsset::ActionData::type, InputAction::Type::Button)
      .Field("bindings", &InputActionAsset::ActionData::bindings);
  Reflect<InputActionAsset::MapData>("engine.actions.InputActionAsset.MapData")
      .Field("name", &InputActionAsset::MapData::name)
      .Field("actions", &InputActionAsset::MapData::actions);
  Reflect<InputActionAsset>("engine.actions.InputActionAsset")
      .Field("controlSchemes", &InputActionAsset::controlSchemes)
      .Field("maps", &InputActionAsset::maps);
  // The third field is called "action" in content but is stored in the member actionName.
  Reflect<InputActionReference>("engine.actions.InputActionReference")
      .Field("asset", &InputActionReference::asset)
      .Field("actionMap", &InputActionReference::actionMap)
      .Field("action", &InputActionReference::actionName);
  // Registered without fields, so content can name the module but has nothing to set on it.
  Reflect<InputSystemUIInputModule>("engine.actions.InputSystemUIInputModule");
  Reflect<XRUIInputModule>("engine.actions.XRUIInputModule")
      .Field("enableMouseInput", &XRUIInputModule::enableMouseInput, true)
      .Field("enableTouchInput", &XRUIInputModule::enableTouchInput, true);

  using namespace engine::devices;
  // Both target enums have to be registered with every value a TouchTrackControl may name: here
  // that is None or the left stick for target, and None or Action1 for tapTarget.
  RegisterEnum<AnalogTarget>("engine.devices.AnalogTarget",
                             {{"None", AnalogTarget::None}, {"LeftStick", AnalogTarget::LeftStick}});
  RegisterEnum<ButtonTarget>("engine.devices.ButtonTarget",
                             {{"None", ButtonTarget::None}, {"Action1", ButtonTarget::Action1}});
  Reflect<DevicesManager>("engine.devices.DevicesManager")
      .Field("suspendInBackground", &DevicesManager::suspendInBackground, false);
  Reflect<TouchManager>("engine.devices.TouchManager")
      .Field("enableControlsOnTouch", &TouchManager::enableControlsOnTouch, false);
  Reflect<TouchTrackControl>("engine.devices.TouchTrackControl")
      .Field("target", &TouchTrackControl::target, AnalogTarget::None)
      .Field("tapTarget", &TouchTrackControl::tapTarget, ButtonTarget::None)
      .Field("dragScale", &TouchTrackControl::dragScale, 20.0f);
  // The mouse and touch switches here are named allow..., whereas XRUIInputModule calls its own
  // enable...; the names are not interchangeable in content.
  Reflect<DevicesInputModule>("engine.devices.DevicesInputModule")
      .Field("allowMouseInput", &DevicesInputModule::allowMouseInput, true)
      .Field("allowTouchInput", &DevicesInputModule::allowTouchInput, true);
}

}  // namespace engine
