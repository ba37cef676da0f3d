#pragma once

/// The shop's boxes. `Role` is the character's cell, which is only a picture.
enum class ShopMaterialItemType { NullType = 1, Equip, Strengthen, Role, Book };
