#pragma once

#include "engine/base/Random.h"

/// A stream seeded with the local time of day, read as the number HHmmssfff. Equipment is rolled from these. Streams
/// that are made within one millisecond still differ.
engine::RandomStream timeSeededRandom();
