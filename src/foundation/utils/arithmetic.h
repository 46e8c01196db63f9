#pragma once

#include <cstdint>

#include "engine/core/math.h"

// A result beyond its integer type is that type's nearest limit.

namespace GameUtils {

/// Despite its name, the nearest integer. A half goes to the even neighbour.
int CeilToInt(double value);
double RoundValue(double value);

/// The nearest multiple of 10^places. A value half way between two stays as it is.
std::int64_t RoundValue(std::int64_t value, int places);
std::int64_t RoundUpValue(std::int64_t value, int places);
/// A step of 0 or less leaves the value as it is.
std::int64_t RoundUpToMultiple(std::int64_t value, std::int64_t step);
/// Keeps only the leading digit: 3,456 gives 3,000.
std::int64_t RoundDownToNearestRoundTen(std::int64_t number);

std::int64_t Max(std::int64_t a, std::int64_t b);
double Pow(double r, double exponent);
engine::Vec2 Abs(engine::Vec2 vector);

/// What `amountToBuy` more items cost when each costs `multiplierRate` times the one before.
double GetCostBuyByIddleFormular(double basePrice, double multiplierRate, int amountToBuy,
                                 int amountOwned);
/// How many more such items the coins pay for.
int GetMaxItemCanBuyByIddleFormular(double currentWalletCoin, double basePrice,
                                    double multiplierRate, int amountOwned);

/// Lays the grid on the ground plane: its y becomes z.
engine::Vec3 ConvertGridPosTo3DPos(engine::Vec2i grid, float offsetX = 0, float offsetZ = 0);

}  // namespace GameUtils
