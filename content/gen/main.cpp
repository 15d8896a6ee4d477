// The content generator: draws every picture, icon, music track and sound of
// the game and writes them out for the build.
//
//   tarnhold_content_gen <art folder> <picture folder> <resource blob> <table .cpp> <.S file> [<stamp>]
//
// The art folder holds the SVG sources of the pictures. The picture folder receives the main-menu and screen pictures as .bmp files.
// The resources go into one blob; the .S file pulls it in with .incbin and the
// .cpp file holds the table of types, ids, offsets and sizes into it.
#include <cstdio>
#include <string>
#include <vector>

#include "content/gen/content.h"

namespace {

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "tarnhold_content_gen: cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fclose(f) == 0) && ok;
    if (!ok)
        std::fprintf(stderr, "tarnhold_content_gen: write failed: %s\n", path.c_str());
    return ok;
}

bool WriteText(const std::string& path, const std::string& text) {
    return WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s <art folder> <picture folder> <blob> <table.cpp> <file.S> [stamp]\n",
                     argv[0]);
        return 2;
    }
    std::string artFolder = argv[1];
    std::string pictureFolder = argv[2];
    std::string blobPath = argv[3];

    std::vector<GeneratedFile> files;
    int fromArt = 0;
    if (!MakePictures(artFolder, files, &fromArt))
        return 1;
    for (const GeneratedFile& file : files)
        if (!WriteFile(pictureFolder + "/" + file.name, file.bytes))
            return 1;

    std::vector<GeneratedResource> resources;
    MakeInterfaceBitmaps(resources);
    MakeItemIcons(resources);
    MakeMusic(resources);
    MakeSounds(resources);
    if (!DrawPictureBitmaps(artFolder, resources))
        return 1;

    std::vector<uint8_t> blob;
    std::string table =
        "// Made by tarnhold_content_gen: the game's embedded resources.\n"
        "#include \"platform/platform.h\"\n\n"
        "extern \"C\" const unsigned char tarnhold_resource_blob[];\n\n"
        "const EmbeddedResource g_embeddedResources[] = {\n";
    for (const GeneratedResource& r : resources) {
        while (blob.size() % 4)
            blob.push_back(0);
        char line[160];
        std::snprintf(line, sizeof line, "    {\"%s\", %d, tarnhold_resource_blob + %zu, %zuu},\n", r.type.c_str(), r.id,
                      blob.size(), r.bytes.size());
        table += line;
        blob.insert(blob.end(), r.bytes.begin(), r.bytes.end());
    }
    table += "};\nconst int g_embeddedResourceCount = " + std::to_string(resources.size()) + ";\n";
    if (!WriteFile(blobPath, blob) || !WriteText(argv[4], table))
        return 1;
    std::string assembly =
        "    .section .rodata\n"
        "    .balign 16\n"
        "    .globl tarnhold_resource_blob\n"
        "tarnhold_resource_blob:\n"
        "    .incbin \"" + blobPath + "\"\n"
        "    .byte 0\n"
        "    .section .note.GNU-stack,\"\",@progbits\n";
    if (!WriteText(argv[5], assembly))
        return 1;
    if (argc > 6 && !WriteText(argv[6], std::to_string(files.size()) + " pictures (" + std::to_string(fromArt) +
                                            " from SVG), " + std::to_string(resources.size()) +
                                            " resources in " + BaseName(blobPath) + "\n"))
        return 1;
    return 0;
}
