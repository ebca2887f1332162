#pragma once

#include "content/models/kit/outline.h"
#include "content/models/kit/shape.h"

// The geometry of every prop. A pickup stands on its origin with its front towards -z.
namespace zul {

// timber.cpp
Shape woodProp(float width);
Shape windowProp(float width);
Shape fenceProp(float width);
Shape cornerProp();
Shape patioProp();
Shape drawBridgeProp();
Shape fishTrapProp();

// furniture.cpp
Shape chairProp();
Shape tableProp();
Shape patioTableProp();
Shape bedProp();
Shape rugProp();
Shape chestProp();
// Its origin is the hinge.
Shape chestLidProp();
inline const Vec3 kChestHinge{0, 1.9f, 1.4f};

// finds.cpp
Shape metalProp();
Shape boneProp();
Shape emeraldProp();
Shape pearlProp();

Shape pinkCoralProp();
Shape orangeCoralProp();
Shape redCoralProp();
Shape anchorProp();
// These three show their material's picture.
Shape ropeProp();
Shape pageProp();
enum class SignBoard { Square, Round, Diamond };
Shape signProp(SignBoard form, Ink edge);

// gadgets.cpp
Shape powderBowlProp();
Shape compassProp();
Shape boomBoxProp();
Shape mineProp();
// Centred. It fits over the mine like a skin, and rings its reach.
Shape armedMineProp();
Shape coinProp(Ink metal, Ink hollow);

// arms.cpp
Shape swordProp();
Shape tridentProp();
Shape boneWandProp();
Shape roundShieldProp();
Shape heaterShieldProp();

// foods.cpp; they need a two-sided material.
Shape seaweedProp();
Shape cakeProp();
Shape crackerProp();
Shape flakesProp();
Shape pelletsProp();

// landmarks.cpp
// The darkness inside, and the eyes in it, take a second material.
Shape denProp();
Shape tombstoneProp();

}  // namespace zul
