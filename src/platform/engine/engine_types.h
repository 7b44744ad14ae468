// Registration functions of the engine's own component classes, one per module. The central list
// that calls them is RegisterEngineTypes (registry.h, register_engine.cpp).
#pragma once

namespace engine {

class Registry;

void RegisterWidgetTypes(Registry& r);    // widgets.h: images, texts, buttons, canvases, lines...
void RegisterPhysicsTypes(Registry& r);   // physics.h: colliders and bodies
void RegisterAnimatorTypes(Registry& r);  // animator.h
void RegisterEventProbe(Registry& r);     // event_probe.h: debug recorder of pointer and contact events

}  // namespace engine
