#pragma once

/// Arithmetic on the decimals that the tables are written in, such that a sum or product that is whole in decimals
/// comes out whole: 420 x 1.05 is 441, where single precision makes it 440.99998 and a plain double 1.13 x 300 makes
/// 338.99999999999994. Take each table number `asWritten`, compute in double, and pass the result through `cleaned`.
namespace Decimals {

/// The double nearest to the shortest decimal that reads back as `value`: 0.13f is 0.129999995, and this is 0.13.
double asWritten(float value);
/// `value` to 12 significant digits, which drops the binary noise of a few operations and keeps everything else.
double cleaned(double value);

}  // namespace Decimals
