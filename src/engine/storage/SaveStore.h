#pragma once

#include "engine/base/Service.h"
#include "engine/storage/ValueTable.h"

namespace engine {

/// The player's progress: `SaveStore::get().save("guidecode", 4)`, `SaveStore::get().load("guidecode", 1)`.
class SaveStore : public ValueTable, public Service<SaveStore> {};

/// Small settings of this device, kept apart from the progress: `Preferences::get().load("musicVolume", 1.f)`.
class Preferences : public ValueTable, public Service<Preferences> {};

}  // namespace engine
