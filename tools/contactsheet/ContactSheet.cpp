// Lays screenshots out on one sheet, each shrunk to a cell and named underneath, so that every
// screen of the game can be looked at side by side (scripts/contact-sheet.sh).
//
//   contactsheet OUT.png COLUMNS CELL_WIDTH FONT.ttf TITLE NAME=FILE.png ...
//
// Cells keep the shots' shape (the first shot's); a shot of another shape is fitted inside.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Surface(SDL_Surface* s) { return SurfacePtr(s, &SDL_FreeSurface); }

// Takes ownership of s and frees it once converted. A null s gives a null result, so a failed load
// or text render can be passed straight in. Shrink relies on this format: it steps four bytes to a
// pixel.
SurfacePtr Rgba(SDL_Surface* s) {
    if (!s) return Surface(nullptr);
    SurfacePtr in = Surface(s);
    return Surface(SDL_ConvertSurfaceFormat(in.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Area-averaged shrink: every target pixel is the mean of the source pixels it covers, so thin
// outlines and text stay visible instead of being skipped as nearest-pixel sampling would.
SurfacePtr Shrink(SDL_Surface* src, int w, int h) {
    // src must already be in the four-byte layout Rgba produces, and w and h must be above zero
    // since they are divisors.
    SurfacePtr out = Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    const auto* in = static_cast<const Uint8*>(src->pixels);
    auto* px = static_cast<Uint8*>(out->pixels);
    for (int y = 0; y < h; ++y) {
        int y0 = y * src->h / h, y1 = std::max(y0 + 1, (y + 1) * src->h / h);
        for (int x = 0; x < w; ++x) {
            // Integer bounds make neighbouring columns meet without gaps: 10 source pixels into 4
            // give 0-2, 2-5, 5-7 and 7-10. The max keeps at least one pixel in each range when the
            // target is larger than the source, so n below is never zero.
            int x0 = x * src->w / w, x1 = std::max(x0 + 1, (x + 1) * src->w / w);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c) sum[c] += in[sy * src->pitch + sx * 4 + c];
            unsigned n = unsigned((y1 - y0) * (x1 - x0));
            for (int c = 0; c < 4; ++c) px[y * out->pitch + x * 4 + c] = Uint8(sum[c] / n);
        }
    }
    return out;
}

// Text wider than maxWidth is cut off on the right, not shrunk, so a long name cannot run into the
// next cell. Without a font nothing is drawn.
void Label(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int x, int y, int maxWidth) {
    if (!font || text.empty()) return;
    SurfacePtr t = Rgba(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{40, 30, 20, 255}));
    if (!t) return;
    SDL_Rect src{0, 0, std::min(t->w, maxWidth), t->h}, dst{x, y, src.w, src.h};
    SDL_BlitSurface(t.get(), &src, sheet, &dst);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: contactsheet OUT.png COLUMNS CELL_WIDTH FONT.ttf TITLE NAME=FILE.png ...\n");
        return 64;
    }
    const std::string out = argv[1];
    // atoi gives 0 for text that is not a number, so the lower bounds also cover bad arguments and
    // keep columns usable as a divisor.
    const int columns = std::max(1, std::atoi(argv[2]));
    const int cellW = std::max(64, std::atoi(argv[3]));
    const std::string title = argv[5];
    struct Shot {
        std::string name;
        SurfacePtr picture{nullptr, &SDL_FreeSurface};
    };
    std::vector<Shot> shots;
    for (int i = 6; i < argc; ++i) {
        std::string arg = argv[i];
        auto eq = arg.find('=');
        // Without '=' the find result is npos, and npos + 1 wraps to 0, so the whole argument
        // serves as both name and path. A picture that cannot be read stays in the list as null
        // and keeps its place as an empty, labelled cell.
        Shot s{eq == std::string::npos ? arg : arg.substr(0, eq), Rgba(IMG_Load(arg.substr(eq + 1).c_str()))};
        if (!s.picture) std::fprintf(stderr, "contactsheet: cannot read %s: %s\n", arg.c_str(), IMG_GetError());
        shots.push_back(std::move(s));
    }
    // The first picture that loaded sets the cell shape; 16:9 stands in when none did.
    int shapeW = 16, shapeH = 9;
    for (auto& s : shots)
        if (s.picture) {
            shapeW = s.picture->w;
            shapeH = s.picture->h;
            break;
        }
    // For 320-wide cells and a 1920x1080 shot, cellH is 320 * 1080 / 1920 = 180.
    const int cellH = cellW * shapeH / shapeW, labelH = 34, gap = 16, titleH = 56;
    // Rounds up so a partly filled last row gets its space: 7 shots in 3 columns make (7 + 2) / 3
    // = 3 rows.
    const int rows = int((shots.size() + size_t(columns) - 1) / size_t(columns));
    const int sheetW = gap + columns * (cellW + gap), sheetH = titleH + gap + rows * (cellH + labelH + gap);

    // Missing text is not fatal: a font that fails to open is null, Label skips it, and the
    // pictures are still laid out.
    if (TTF_Init() != 0) std::fprintf(stderr, "contactsheet: no text: %s\n", TTF_GetError());
    TTF_Font* font = TTF_OpenFont(argv[4], 22);
    TTF_Font* big = TTF_OpenFont(argv[4], 34);
    SurfacePtr sheet = Surface(SDL_CreateRGBSurfaceWithFormat(0, sheetW, sheetH, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 250, 244, 232, 255));
    Label(sheet.get(), big, title, gap, 10, sheetW - 2 * gap);
    for (size_t i = 0; i < shots.size(); ++i) {
        int x = gap + int(i % size_t(columns)) * (cellW + gap);
        int y = titleH + gap + int(i / size_t(columns)) * (cellH + labelH + gap);
        SDL_Rect cell{x, y, cellW, cellH};
        SDL_FillRect(sheet.get(), &cell, SDL_MapRGBA(sheet->format, 90, 90, 90, 255));
        if (auto& p = shots[i].picture) {
            // Fit inside the cell, keeping the shot's own shape.
            int w = cellW, h = cellW * p->h / p->w;
            if (h > cellH) {
                h = cellH;
                w = cellH * p->w / p->h;
            }
            SurfacePtr small = Shrink(p.get(), w, h);
            SDL_Rect dst{x + (cellW - w) / 2, y + (cellH - h) / 2, w, h};
            // Copies the pixels as they are, alpha included, instead of blending them with the
            // grey cell.
            SDL_SetSurfaceBlendMode(small.get(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(small.get(), nullptr, sheet.get(), &dst);
        }
        Label(sheet.get(), font, shots[i].name, x, y + cellH + 4, cellW);
    }
    // The exit status depends on saving the sheet alone; unreadable shots are reported but do not
    // change it.
    int status = IMG_SavePNG(sheet.get(), out.c_str()) == 0 ? 0 : 1;
    if (status) std::fprintf(stderr, "contactsheet: cannot write %s: %s\n", out.c_str(), IMG_GetError());
    // Fonts have to be closed before TTF_Quit shuts the library down.
    if (font) TTF_CloseFont(font);
    if (big) TTF_CloseFont(big);
    TTF_Quit();
    return status;
}
