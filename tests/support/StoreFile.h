#pragma once
// What the key-value store's file holds, read through a connection of its
// own as the next process would: what a kill at this moment would leave.

#include <sqlite3.h>

#include <string>

#include "engine/storage/UserDefault.h"

namespace engine {
namespace test {

// The committed value of key as text, or "(none)".
inline std::string committedText(const char* key) {
    std::string out = "(none)";
    sqlite3* db = nullptr;
    const std::string path = UserDefault::getInstance()->getFilePath();
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(stmt, 0);
                out = text ? reinterpret_cast<const char*>(text) : "";
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return out;
}

}  // namespace test
}  // namespace engine
