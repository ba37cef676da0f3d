#pragma once

namespace engine {

class Node;

// An effect is a node with all the particles on and below it, in the world or in the UI. It plays by itself
// whenever it is shown.

/// Wipes the effect's active particles and plays them from the start.
void restartParticles(Node& effect);
/// Ends the emission; what is out lives on.
void stopParticles(Node& effect);
/// Plays it `factor` times as fast as its template says.
void setParticleSpeed(Node& effect, float factor);
/// Seconds, at the template's speed, from the start until the last particle has gone.
float particleSeconds(Node& effect);

}  // namespace engine
