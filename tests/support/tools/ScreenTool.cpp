// Screenshots and their measures for the end-to-end scripts (tests/support/screen_measures.sh), one process a
// measure: the scripts take a screenshot every half second while they wait, and grabbing it with ImageMagick's
// import and measuring it with convert cost a third of a loaded machine's time, beside the game itself.
//
// Usage (regions are shares of the image: X Y W H, cut to whole pixels and to the image as a crop is):
//   screen_tool grab FILE                 the X display's root window as an uncompressed PNG
//   screen_tool size FILE                 "W H"
//   screen_tool brightest|mean|lit|white FILE X Y W H
//   screen_tool bright FILE X Y W H      pixels whose grey is above 0.7
//   screen_tool count FILE X Y W H CONDITION...
//   screen_tool lean FILE X Y W H CONDITION...  how far the mean column of the passing pixels lies right of the
//                                         middle of their span, in pixels (0 without one)
//   screen_tool patch FILE CONDITION...
//   screen_tool differing BEFORE AFTER WxH+X+Y
//   screen_tool changed|text_changed BEFORE AFTER X Y W H
// The measures are ImageMagick's (6.9, 16-bit) on the same regions, so the scripts' bounds hold either way: grey is
// the Rec. 709 luma of the stored values, rounded to 16 bits; a threshold keeps what lies above it; two pixels differ
// by a fuzz when one channel differs by more than it. A condition holds one channel or the difference of two
// (cut at 0) against a bound from 0 to 1: "r>0.6", "g<0.3", "b-r>0.15".
// A file is read as a binary PPM when it is one, otherwise as a PNG. Exit status 2 with a message on a bad call or an
// unreadable file.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const double quantum = 65535.0;

struct Image
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // three bytes a pixel, rows top down

    const std::uint8_t* at(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

struct Box
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

[[noreturn]] void refuse(const std::string& message)
{
    throw std::runtime_error(message);
}

double number(const char* text)
{
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end)
        refuse(std::string("not a number: ") + text);
    return value;
}

// A binary PPM (P6, 8 bits a channel), as the test programs write their textures' read-backs.
bool readPpm(const char* path, Image& image)
{
    FILE* file = std::fopen(path, "rb");
    if (!file)
        refuse(std::string("cannot read ") + path);
    int most = 0;
    const bool header = std::fscanf(file, "P6 %d %d %d", &image.width, &image.height, &most) == 3 &&
                        std::fgetc(file) != EOF && most == 255 && image.width > 0 && image.height > 0;
    if (header) {
        image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
        if (std::fread(image.rgb.data(), 1, image.rgb.size(), file) != image.rgb.size())
            image.rgb.clear();
    }
    std::fclose(file);
    return header && !image.rgb.empty();
}

Image readPng(const char* path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path))
        refuse(std::string("cannot read ") + path + ": " + image.message);
    image.format = PNG_FORMAT_RGB;
    Image result;
    result.width = static_cast<int>(image.width);
    result.height = static_cast<int>(image.height);
    result.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, result.rgb.data(), 0, nullptr))
        refuse(std::string("cannot read ") + path + ": " + image.message);
    return result;
}

Image readImage(const char* path)
{
    Image image;
    if (readPpm(path, image))
        return image;
    return readPng(path);
}

void writePng(const char* path, const Image& image)
{
    FILE* file = std::fopen(path, "wb");
    if (!file)
        refuse(std::string("cannot write ") + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        refuse(std::string("cannot write ") + path);
    }
    png_init_io(png, file);
    // Stored, not packed: the file is read back at once, often, and thrown away with the run.
    png_set_compression_level(png, 0);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, image.at(0, y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    if (std::fclose(file) != 0)
        refuse(std::string("cannot write ") + path);
}

int channelShift(unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

Image grabRoot()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        refuse("no X display");
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, root, &attributes);
    XImage* shot = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                             static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!shot) {
        XCloseDisplay(display);
        refuse("the display gave no image");
    }
    Image image;
    image.width = shot->width;
    image.height = shot->height;
    image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    const int red = channelShift(shot->red_mask);
    const int green = channelShift(shot->green_mask);
    const int blue = channelShift(shot->blue_mask);
    std::uint8_t* out = image.rgb.data();
    const bool wholeWords = shot->bits_per_pixel == 32 && shot->byte_order == LSBFirst;
    for (int y = 0; y < image.height; ++y) {
        const char* row = shot->data + static_cast<std::ptrdiff_t>(y) * shot->bytes_per_line;
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t word = 0;
            if (wholeWords)
                std::memcpy(&word, row + x * 4, 4);
            const unsigned long pixel = wholeWords ? word : XGetPixel(shot, x, y);
            *out++ = static_cast<std::uint8_t>(pixel >> red);
            *out++ = static_cast<std::uint8_t>(pixel >> green);
            *out++ = static_cast<std::uint8_t>(pixel >> blue);
        }
    }
    XDestroyImage(shot);
    XCloseDisplay(display);
    return image;
}

// The whole pixels of a region given in shares, cut to the image as a crop is.
// A box cut to the image, as a crop is.
Box clipped(const Image& image, Box box)
{
    const int right = std::min(box.x + box.width, image.width);
    const int bottom = std::min(box.y + box.height, image.height);
    box.x = std::clamp(box.x, 0, image.width);
    box.y = std::clamp(box.y, 0, image.height);
    box.width = std::max(0, right - box.x);
    box.height = std::max(0, bottom - box.y);
    return box;
}

// The whole pixels of a region given in shares.
Box shareBox(const Image& image, char** share)
{
    const auto pixels = [](double fraction, int size) { return static_cast<int>(fraction * size); };
    return {pixels(number(share[0]), image.width), pixels(number(share[1]), image.height),
            pixels(number(share[2]), image.width), pixels(number(share[3]), image.height)};
}

// A region given in pixels (WxH+X+Y).
Box geometryBox(const char* geometry)
{
    Box box;
    if (std::sscanf(geometry, "%dx%d+%d+%d", &box.width, &box.height, &box.x, &box.y) != 4)
        refuse(std::string("not a geometry: ") + geometry);
    return box;
}

// Grey in 16-bit steps, as the stored values' Rec. 709 luma.
double grey(const std::uint8_t* pixel)
{
    return std::round((0.212656 * pixel[0] + 0.715158 * pixel[1] + 0.072186 * pixel[2]) * 257.0);
}

template <class Visit>
void eachPixel(const Image& image, const Box& box, Visit visit)
{
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x)
            visit(image.at(x, y), x, y);
}

double area(const Box& box)
{
    return static_cast<double>(box.width) * box.height;
}

void printShare(double value)
{
    std::printf("%.6g\n", value);
}

void greyMeasure(const std::string& kind, const Image& image, const Box& box)
{
    double total = 0.0;
    double brightest = 0.0;
    double above = 0.0;
    const double bound = (kind == "white" ? 0.97 : kind == "bright" ? 0.7 : 0.5) * quantum;
    eachPixel(image, box, [&](const std::uint8_t* pixel, int, int) {
        const double value = grey(pixel);
        total += value;
        brightest = std::max(brightest, value);
        above += value > bound ? 1.0 : 0.0;
    });
    if (area(box) == 0.0)
        refuse("an empty region");
    if (kind == "brightest")
        printShare(brightest / quantum);
    else if (kind == "mean")
        printShare(total / area(box) / quantum);
    else if (kind == "bright")
        std::printf("%.0f\n", above);
    else
        printShare(above / area(box));
}

struct Condition
{
    int first = 0;
    int second = -1;
    bool below = false;
    double bound = 0.0;

    bool holds(const std::uint8_t* pixel) const
    {
        double value = pixel[first] * 257.0;
        if (second >= 0)
            value = std::max(0.0, value - pixel[second] * 257.0);
        const bool over = value > bound * quantum;
        return below ? !over : over;
    }
};

int channelIndex(char name)
{
    const char* names = "rgb";
    const char* found = std::strchr(names, name);
    if (!name || !found)
        refuse(std::string("not a channel: ") + name);
    return static_cast<int>(found - names);
}

Condition parseCondition(const std::string& text)
{
    Condition condition;
    std::size_t at = 0;
    condition.first = channelIndex(text.empty() ? '\0' : text[at++]);
    if (at < text.size() && text[at] == '-') {
        condition.second = channelIndex(at + 1 < text.size() ? text[at + 1] : '\0');
        at += 2;
    }
    if (at >= text.size() || (text[at] != '<' && text[at] != '>'))
        refuse("bad condition " + text);
    condition.below = text[at] == '<';
    condition.bound = number(text.c_str() + at + 1);
    return condition;
}

std::vector<Condition> parseConditions(int count, char** texts)
{
    std::vector<Condition> conditions;
    for (int i = 0; i < count; ++i)
        conditions.push_back(parseCondition(texts[i]));
    return conditions;
}

bool holdsAll(const std::vector<Condition>& conditions, const std::uint8_t* pixel)
{
    return std::all_of(conditions.begin(), conditions.end(),
                       [pixel](const Condition& condition) { return condition.holds(pixel); });
}

void countWhere(const Image& image, const Box& box, const std::vector<Condition>& conditions)
{
    long count = 0;
    eachPixel(image, box, [&](const std::uint8_t* pixel, int, int) { count += holdsAll(conditions, pixel); });
    std::printf("%ld\n", count);
}

// A mark's lean: above 0 when its wide end lies right of the middle of its span (a chevron pointing left).
void columnLean(const Image& image, const Box& box, const std::vector<Condition>& conditions)
{
    long count = 0;
    double sum = 0.0;
    int left = image.width;
    int right = -1;
    eachPixel(image, box, [&](const std::uint8_t* pixel, int x, int) {
        if (!holdsAll(conditions, pixel))
            return;
        ++count;
        sum += x;
        left = std::min(left, x);
        right = std::max(right, x);
    });
    std::printf("%g\n", count == 0 ? 0.0 : sum / static_cast<double>(count) - (left + right) / 2.0);
}

struct Patch
{
    long pixels = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    double sumX = 0.0;
    double sumY = 0.0;
};

int findRoot(std::vector<int>& parent, int node)
{
    while (parent[node] != node) {
        parent[node] = parent[parent[node]];
        node = parent[node];
    }
    return node;
}

using Mask = std::vector<bool>;

Mask passingPixels(const Image& image, const std::vector<Condition>& conditions)
{
    Mask mask(static_cast<std::size_t>(image.width * image.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            mask[static_cast<std::size_t>(y * image.width + x)] = holdsAll(conditions, image.at(x, y));
    return mask;
}

// The mask less the pixels of lines one pixel wide (fewer than three set neighbours of eight).
Mask withoutThinLines(const Image& image, const Mask& mask)
{
    const auto set = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < image.width && y < image.height &&
               mask[static_cast<std::size_t>(y * image.width + x)];
    };
    Mask trimmed(mask.size());
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!set(x, y))
                continue;
            int neighbours = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    neighbours += (dx != 0 || dy != 0) && set(x + dx, y + dy);
            trimmed[static_cast<std::size_t>(y * image.width + x)] = neighbours >= 3;
        }
    }
    return trimmed;
}

// The largest solid patch (filling a third of its box or more) of eight-connected pixels of the mask; no pixels
// when there is none.
Patch largestSolidPatch(const Image& image, const Mask& mask)
{
    const int size = image.width * image.height;
    std::vector<int> parent(static_cast<std::size_t>(size), -1);
    const auto join = [&parent](int a, int b) {
        const int rootA = findRoot(parent, a);
        const int rootB = findRoot(parent, b);
        if (rootA != rootB)
            parent[std::max(rootA, rootB)] = std::min(rootA, rootB);
    };
    const auto passes = [&](int x, int y) { return parent[static_cast<std::size_t>(y * image.width + x)] >= 0; };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const int here = y * image.width + x;
            if (!mask[static_cast<std::size_t>(here)])
                continue;
            parent[here] = here;
            if (x > 0 && passes(x - 1, y))
                join(here, here - 1);
            if (y == 0)
                continue;
            for (int dx = -1; dx <= 1; ++dx)
                if (x + dx >= 0 && x + dx < image.width && passes(x + dx, y - 1))
                    join(here, here - image.width + dx);
        }
    }
    std::vector<Patch> patches(static_cast<std::size_t>(size));
    std::vector<int> order;
    for (int node = 0; node < size; ++node) {
        if (parent[node] < 0)
            continue;
        const int root = findRoot(parent, node);
        Patch& patch = patches[root];
        const int x = node % image.width;
        const int y = node / image.width;
        if (patch.pixels == 0) {
            order.push_back(root);
            patch.left = patch.right = x;
            patch.top = patch.bottom = y;
        }
        ++patch.pixels;
        patch.left = std::min(patch.left, x);
        patch.right = std::max(patch.right, x);
        patch.top = std::min(patch.top, y);
        patch.bottom = std::max(patch.bottom, y);
        patch.sumX += x;
        patch.sumY += y;
    }
    Patch best;
    for (int root : order) {
        const Patch& patch = patches[root];
        const double box = static_cast<double>(patch.right - patch.left + 1) * (patch.bottom - patch.top + 1);
        if (patch.pixels * 3.0 >= box && patch.pixels > best.pixels)
            best = patch;
    }
    return best;
}

// The largest solid patch of the pixels that pass every condition: its middle in shares of the image and its pixel
// count, or "none" without one of 20 pixels or more. A thin line of the same colour that touches a marker joins it
// and stretches its box past the solid share, so the patches are also sought with such lines left out, and the
// larger patch of the two searches wins (a line alone is still a patch of its own).
void largestPatch(const Image& image, const std::vector<Condition>& conditions)
{
    const Mask passing = passingPixels(image, conditions);
    const Patch whole = largestSolidPatch(image, passing);
    const Patch trimmed = largestSolidPatch(image, withoutThinLines(image, passing));
    const Patch& best = trimmed.pixels > whole.pixels ? trimmed : whole;
    if (best.pixels < 20) {
        std::printf("none\n");
        return;
    }
    std::printf("%.4f %.4f %ld\n", best.sumX / best.pixels / image.width, best.sumY / best.pixels / image.height,
                best.pixels);
}

// Pixels of a region where one channel differs by more than the fuzz (a share of the full range).
long differingPixels(const Image& before, const Image& after, const Box& box, double fuzz)
{
    if (before.width != after.width || before.height != after.height)
        refuse("the images differ in size");
    long count = 0;
    eachPixel(before, box, [&](const std::uint8_t* pixel, int x, int y) {
        const std::uint8_t* other = after.at(x, y);
        for (int channel = 0; channel < 3; ++channel) {
            if (std::abs(pixel[channel] - other[channel]) * 257.0 > fuzz * quantum) {
                ++count;
                return;
            }
        }
    });
    return count;
}

long textChanged(const Image& before, const Image& after, const Box& box)
{
    if (before.width != after.width || before.height != after.height)
        refuse("the images differ in size");
    long count = 0;
    const double bound = 0.7 * quantum;
    eachPixel(before, box, [&](const std::uint8_t* pixel, int x, int y) {
        count += (grey(pixel) > bound) != (grey(after.at(x, y)) > bound);
    });
    return count;
}

void needArguments(int argc, int count)
{
    if (argc < count)
        refuse("too few arguments; see the usage at the top of tests/support/tools/ScreenTool.cpp");
}

void run(int argc, char** argv)
{
    needArguments(argc, 3);
    const std::string command = argv[1];
    if (command == "grab") {
        writePng(argv[2], grabRoot());
        return;
    }
    const Image image = readImage(argv[2]);
    if (command == "size") {
        std::printf("%d %d\n", image.width, image.height);
    } else if (command == "brightest" || command == "mean" || command == "lit" || command == "white" ||
               command == "bright") {
        needArguments(argc, 7);
        greyMeasure(command, image, clipped(image, shareBox(image, argv + 3)));
    } else if (command == "count" || command == "lean") {
        needArguments(argc, 7);
        const Box box = clipped(image, shareBox(image, argv + 3));
        const std::vector<Condition> conditions = parseConditions(argc - 7, argv + 7);
        if (command == "count")
            countWhere(image, box, conditions);
        else
            columnLean(image, box, conditions);
    } else if (command == "patch") {
        largestPatch(image, parseConditions(argc - 3, argv + 3));
    } else if (command == "differing") {
        needArguments(argc, 5);
        const Image after = readImage(argv[3]);
        // The share is of the region as asked for, the part outside the image counting as unchanged.
        const Box asked = geometryBox(argv[4]);
        const long count = differingPixels(image, after, clipped(image, asked), 0.15);
        std::printf("%.4f\n", static_cast<double>(count) / area(asked));
    } else if (command == "changed" || command == "text_changed") {
        needArguments(argc, 8);
        const Image after = readImage(argv[3]);
        const Box box = clipped(image, shareBox(image, argv + 4));
        std::printf("%ld\n",
                    command == "changed" ? differingPixels(image, after, box, 0.05) : textChanged(image, after, box));
    } else {
        refuse("no command " + command);
    }
}

} // namespace

int main(int argc, char** argv)
{
    try {
        run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "screen_tool: %s\n", error.what());
        return 2;
    }
    return 0;
}
