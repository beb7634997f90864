#pragma once
// Easing curves: each maps the elapsed fraction t to the eased fraction.
// Every curve gives exactly 0 at t = 0 and exactly 1 at t = 1; Back and
// Elastic leave 0..1 in between, Bounce stays inside it.

namespace engine {
namespace tweenfunc {

constexpr float kDefaultElasticPeriod = 0.3f;
constexpr float kBackOvershoot = 1.70158f;

float linear(float t);

// The "rate" family:
//   easeIn(t, r)    = t^r
//   easeOut(t, r)   = t^(1/r)
//   easeInOut(t, r) = 0.5 (2t)^r for t < 0.5, else 1 - 0.5 (2 - 2t)^r
float easeIn(float t, float rate);
float easeOut(float t, float rate);
float easeInOut(float t, float rate);

// 1 - cos(t pi/2), sin(t pi/2), (1 - cos(t pi)) / 2.
float sineEaseIn(float t);
float sineEaseOut(float t);
float sineEaseInOut(float t);

// 2^(10 (t - 1)), 1 - 2^(-10 t), and the two halves joined at 0.5.
float expoEaseIn(float t);
float expoEaseOut(float t);
float expoEaseInOut(float t);

// A spring with the given period (in units of t; 0 or less means 0.3).
float elasticEaseIn(float t, float period);
float elasticEaseOut(float t, float period);
float elasticEaseInOut(float t, float period);

// Pulls back before moving (overshoot 1.70158; 1.70158 x 1.525 for InOut).
float backEaseIn(float t);
float backEaseOut(float t);
float backEaseInOut(float t);

// A ball dropping on the floor: four bounces of 7.5625 t^2 parabolas.
float bounceEaseIn(float t);
float bounceEaseOut(float t);
float bounceEaseInOut(float t);

}  // namespace tweenfunc
}  // namespace engine
