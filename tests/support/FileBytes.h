// Whole files as tests arrange and inspect them: every byte, nothing added and nothing changed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Every byte of the file; empty when there is no such file.
std::string readWholeFile(const std::filesystem::path& file);

// Makes the file hold exactly these bytes.
void writeWholeFile(const std::filesystem::path& file, std::string_view bytes);
