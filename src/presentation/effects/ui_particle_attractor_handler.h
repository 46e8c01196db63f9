/*
 * Passes an attractor's arrivals on to a listener's method. `particleAttractor` must be set before
 * either call, and a binding is removed by the same listener and method that made it.
 */
#pragma once

#include "engine/particles/particle_attractor.h"
#include "engine/scene/component.h"

/// Binds a method to the arrivals at an attractor, never twice.
class UIParticleAttractorHandler : public engine::Component {
public:
    engine::Ref<engine::ParticleAttractor> particleAttractor;

    template <class Listener>
    void AssignOnAttractedCallback(Listener* listener, void (Listener::*callback)()) {
        particleAttractor->onArrival.AddOnce(listener, callback);
    }

    template <class Listener>
    void UnassignOnAttractedCallback(Listener* listener, void (Listener::*callback)()) {
        particleAttractor->onArrival.Remove(listener, callback);
    }
};
