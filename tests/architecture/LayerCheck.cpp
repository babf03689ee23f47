/*
 * Compares the includes of a source tree with the layer rules of a page and returns each
 * difference as a line of text. Run reads and parses the page, then hands it to Findings with the
 * folders and includes found on disk; Findings itself works on plain data only. It ranks layers by
 * their position, asks Fault about each include between two ranked layers, and looks for an
 * allowed entry only when there is a fault. Allowed entries that excused nothing are reported
 * last.
 */
#include "LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// The first `parts` folders of a path ("engine/core/Log.h", 2: "engine/core"), or "" when the
// path has fewer folders.
std::string Folders(const std::string& path, int parts) {
  size_t end = 0;
  for (int i = 0; i < parts; ++i) {
    // Each round moves on to the next slash: "engine/core/Log.h" has them at 6 and 11, so two
    // parts give the first 11 characters.
    end = path.find('/', i == 0 ? 0 : end + 1);
    if (end == std::string::npos) return "";
  }
  return path.substr(0, end);
}

// The added slash keeps "engine/core" from matching "engine/corelib/X.h".
bool IsUnder(const std::string& path, const std::string& folder) { return path.starts_with(folder + "/"); }

std::string Where(const SourceInclude& include) {
  return "src/" + include.file + ":" + std::to_string(include.line) + ": #include \"" + include.header + "\": ";
}

// What is wrong with an include between two layers of the order, or "" when nothing is.
std::string Fault(const ArchitecturePage& page, const std::map<std::string, size_t>& rank,
                  const SourceInclude& include, const std::string& from, const std::string& to) {
  // at() throws for a layer without a rank, so the caller must have checked both.
  if (rank.at(to) > rank.at(from)) return from + " includes " + to + ", a layer above it in the layer order";
  if (from != to) return "";
  for (const std::string& folder : page.standAlone) {
    if (!IsUnder(include.file, folder) || IsUnder(include.header, folder)) continue;
    const std::string target = Folders(include.header, 2);
    return folder + " includes " + (target.empty() ? include.header : target) + ", but it stands alone inside " + from;
  }
  return "";
}

}  // namespace

std::vector<std::string> LayerCheck::Findings(const ArchitecturePage& page, const std::vector<std::string>& folders,
                                              const std::vector<SourceInclude>& includes) {
  std::map<std::string, size_t> rank;
  for (size_t i = 0; i < page.layers.size(); ++i) rank[page.layers[i]] = i;
  std::vector<std::string> findings;
  for (const std::string& folder : folders)
    if (!rank.contains(folder)) findings.push_back("src/" + folder + "/: the folder has no place in the layer order");

  std::vector<bool> used(page.allowed.size(), false);
  for (const SourceInclude& include : includes) {
    const std::string from = Folders(include.file, 1);
    const std::string to = Folders(include.header, 1);
    // A header without a folder, such as one beside its file, has no layer to compare; a folder
    // missing from the order already has its line above.
    if (!rank.contains(from) || !rank.contains(to)) continue;
    const std::string fault = Fault(page, rank, include, from, to);
    if (fault.empty()) continue;
    // This excuses stand-alone faults as well as upward ones. Only the first matching entry is
    // marked, so a later one that covers the same includes is reported as not needed.
    const auto allowed = std::find_if(page.allowed.begin(), page.allowed.end(), [&](const AllowedInclude& a) {
      return IsUnder(include.file, a.from) && IsUnder(include.header, a.to);
    });
    if (allowed == page.allowed.end())
      findings.push_back(Where(include) + fault);
    else
      used[allowed - page.allowed.begin()] = true;
  }

  for (size_t i = 0; i < page.allowed.size(); ++i)
    if (!used[i])
      findings.push_back("allowed upward include " + page.allowed[i].from + " -> " + page.allowed[i].to +
                         ": no include of src/ needs it any more");
  return findings;
}

std::vector<std::string> LayerCheck::Run(const std::filesystem::path& srcDir, const std::filesystem::path& pagePath) {
  std::ifstream in(pagePath);
  if (!in) return {"cannot read " + pagePath.string()};
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> errors;
  const ArchitecturePage page = ArchitecturePage::Parse(text.str(), errors);
  // The prefix goes on before the findings are appended, so only the faults of the page carry its
  // name.
  for (std::string& error : errors) error = pagePath.filename().string() + ": " + error;
  const std::vector<std::string> findings =
      Findings(page, SourceIncludes::TopFolders(srcDir), SourceIncludes::Read(srcDir));
  errors.insert(errors.end(), findings.begin(), findings.end());
  return errors;
}
