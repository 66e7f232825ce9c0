// Regenerates the product's artwork from the catalogue:
//   krelvane-artwork <repository root>
// writes dist-web/images/items/*.png, dist-web/images/krelvane.png and
// shell/icons/icon.ico.
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <thread>

#include "catalogue.h"
#include "image_io.h"
#include "logo.h"
#include "render.h"

namespace fs = std::filesystem;

namespace {

// Drops the pictures of an earlier run, so a renamed or dropped item leaves
// no stray file among the packed page files.
void ClearPictures(const fs::path& folder) {
  // A missing folder (as on a first run) means nothing to clear. Only `.png` files directly in the
  // folder are removed; other files and subfolders stay.
  if (!fs::exists(folder)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".png") fs::remove(entry.path());
  }
}

// Renders one item, encodes it with alpha and writes it under its planned file name. The surface
// is released before the write, and the encoded size is returned for the summary line.
size_t WritePicture(const artwork::Picture& picture, const fs::path& folder) {
  cairo_surface_t* surface =
      artwork::RenderItem(picture.drawn, picture.width, picture.height);
  const artwork::Bytes png =
      artwork::EncodePng(surface, artwork::PngColor::kRgba);
  cairo_surface_destroy(surface);
  artwork::WriteFile(folder / picture.file_name, png);
  return png.size();
}

int Run(const fs::path& root) {
  const auto start = std::chrono::steady_clock::now();
  const std::vector<artwork::Item> items =
      artwork::ReadCatalogue(root / "dist-web" / "data.json");
  const std::vector<artwork::Picture> pictures = artwork::PlanPictures(items);

  const fs::path folder = root / "dist-web" / "images" / "items";
  // Clearing finishes before any worker starts, so it can never delete a picture written in this
  // run.
  ClearPictures(folder);
  // Pictures are independent, and compressing them dominates the run time.
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::future<size_t>> jobs;
  for (unsigned w = 0; w < workers; ++w) {
    // The lambda takes `pictures`, `folder` and `workers` by reference, which holds because every
    // future is joined below before `Run` returns. `w` is taken by value because the loop variable
    // keeps changing.
    jobs.push_back(std::async(std::launch::async, [&, w] {
      size_t bytes = 0;
      // Strided split: with 4 workers and 10 pictures, worker 1 takes indices 1, 5 and 9. Each
      // index goes to exactly one worker, and each worker keeps its own byte count.
      for (size_t i = w; i < pictures.size(); i += workers) {
        bytes += WritePicture(pictures[i], folder);
      }
      return bytes;
    }));
  }
  size_t total = 0;
  // `get` blocks until that worker ends and rethrows its exception, so one failed picture ends the
  // run through `main`'s catch.
  for (std::future<size_t>& job : jobs) total += job.get();

  // One logo surface feeds both the opaque PNG and the icon, and is destroyed only after both are
  // built.
  cairo_surface_t* logo = artwork::RenderLogo();
  const artwork::Bytes logo_png =
      artwork::EncodePng(logo, artwork::PngColor::kRgb);
  artwork::WriteFile(root / "dist-web" / "images" / "krelvane.png", logo_png);
  artwork::WriteFile(root / "shell" / "icons" / "icon.ico",
                     artwork::BuildIcon(logo));
  cairo_surface_destroy(logo);

  // The time covers the whole run, catalogue reading included.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  // Sizes are in units of 1e6 bytes, and the first total counts item pictures only.
  std::printf(
      "%zu item pictures (%.1f MB) for %zu items, logo %.1f MB, in %.1f s\n",
      pictures.size(), static_cast<double>(total) / 1e6, items.size(),
      static_cast<double>(logo_png.size()) / 1e6, seconds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit codes: 2 for wrong usage, 1 for any exception, 0 on success.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <repository root>\n", argv[0]);
    return 2;
  }
  try {
    return Run(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "krelvane-artwork: %s\n", e.what());
    return 1;
  }
}
