// The high-score export code and the keyed hash behind it.
//
// The code a player types into the scores page is
//     <layout mark><best score>-<games played>-<six check characters>
// for example "P63-7-4KXM2Q". The check characters are the first 30 bits of
// HMAC-SHA-256, keyed with the export secret (shell/settings.h), over the
// UTF-8 text "<game tag>|<layout mark>|<best score>|<games played>", written
// five bits a character in the alphabet 0-9 A-Z without I, L, O and U. The
// page reads the score and the games played from the code, computes the same
// hash and accepts the code when the six characters match.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t SHA256_BYTES = 32;
constexpr int EXPORT_CHECK_CHARACTERS = 6;

void Sha256(const uint8_t* data, size_t size, uint8_t digest[SHA256_BYTES]);
void HmacSha256(const uint8_t* key, size_t keySize, const uint8_t* data, size_t size, uint8_t mac[SHA256_BYTES]);

// Builds the code of the best score and `gamesPlayed` of the game record into
// `composedText` and returns it.
const char16_t* BuildHighScoreExportCode(int32_t bestScore, const char16_t* gameTag, const char16_t* layoutMark);
