#pragma once
// The quellzor-save command line: "decode [--raw|--zlib] FILE" prints the player record as JSON,
// "encode [--raw|--zlib]" reads JSON on standard input and writes the file's bytes to standard
// output. Without a flag the bytes are a save file (the envelope); --raw is the bare record,
// --zlib the cloud payload. Exit status 0 on success, 1 for a usage error, 2 for bad input.
#include <iosfwd>
#include <string>
#include <vector>

class SaveTool {
 public:
  static int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
};
