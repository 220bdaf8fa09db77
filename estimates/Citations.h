// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The published sources of the estimates, short (as named under each result)
// and in full (as listed at the end of the copied text). UTF-8.

struct Citation {
  const char* shortName;
  const char* reference;
};

// The program's own Em.
constexpr Citation kHoekCarranzaTorresCorkum2002 = {
    "Hoek, Carranza-Torres and Corkum (2002)",
    "Hoek, E., Carranza-Torres, C. and Corkum, B. (2002). Hoek-Brown failure criterion - 2002 edition. "
    "Proceedings of NARMS-TAC 2002, Toronto, 267-273."};

// The simplified and generalised modulus equations and the modulus-ratio table.
constexpr Citation kHoekDiederichs2006 = {
    "Hoek and Diederichs (2006)",
    "Hoek, E. and Diederichs, M.S. (2006). Empirical estimation of rock mass modulus. "
    "International Journal of Rock Mechanics and Mining Sciences 43(2), 203-215."};

// Where the modulus ratios of the table come from.
constexpr Citation kDeere1968 = {
    "Deere (1968)",
    "Deere, D.U. (1968). Geological considerations. In Stagg, K.G. and Zienkiewicz, O.C. (eds), "
    "Rock Mechanics in Engineering Practice. Wiley, London, 1-20."};
constexpr Citation kPalmstromSingh2001 = {
    "Palmström and Singh (2001)",
    "Palmström, A. and Singh, R. (2001). The deformation modulus of rock masses - comparisons between in situ "
    "tests and indirect estimates. Tunnelling and Underground Space Technology 16(2), 115-131."};

// Quantified GSI and the joint-condition ratings it is built from.
constexpr Citation kHoekCarterDiederichs2013 = {
    "Hoek, Carter and Diederichs (2013)",
    "Hoek, E., Carter, T.G. and Diederichs, M.S. (2013). Quantification of the Geological Strength Index chart. "
    "47th US Rock Mechanics/Geomechanics Symposium, San Francisco, ARMA 13-672."};
constexpr Citation kBieniawski1989 = {
    "Bieniawski (1989)",
    "Bieniawski, Z.T. (1989). Engineering Rock Mass Classifications. Wiley, New York."};

// The criterion and the envelope in normal and shear stress, as the analysis
// report's method section cites them beside the 2002 edition.
constexpr Citation kHoekBrown1980 = {
    "Hoek and Brown (1980)",
    "Hoek, E. and Brown, E.T. (1980). Empirical strength criterion for rock masses. "
    "Journal of the Geotechnical Engineering Division, ASCE 106(GT9), 1013-1035."};
constexpr Citation kHoekBrown1997 = {
    "Hoek and Brown (1997)",
    "Hoek, E. and Brown, E.T. (1997). Practical estimates of rock mass strength. "
    "International Journal of Rock Mechanics and Mining Sciences 34(8), 1165-1186."};
constexpr Citation kBalmer1952 = {
    "Balmer (1952)",
    "Balmer, G. (1952). A general analytical solution for Mohr's envelope. "
    "Proceedings of the American Society for Testing and Materials 52, 1260-1271."};
