#!/usr/bin/env bash
# Draws the page's own pictures (genre and style previews, brand mark, default
# project cover) as abstract gradient art and writes them to web/public. The
# output is committed, so builds never need ImageMagick; run this again only
# to change the pictures. Needs ImageMagick (convert, identify) and DejaVu fonts.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
public="$root/web/public"
font_bold="DejaVu-Sans-Bold"
font="DejaVu-Sans"
mkdir -p "$public/genre-previews" "$public/style-previews"

# draw_card <out> <width> <height> <seed> <from> <to> <accent> <title> <caption>
# A vertical gradient, a soft plasma texture and a few translucent discs,
# with the title near the bottom.
draw_card() {
  local out="$1" w="$2" h="$3" seed="$4" from="$5" to="$6" accent="$7" title="$8" caption="$9"
  local title_size=$((w / 11)) caption_size=$((w / 26))
  convert -size "${w}x${h}" "gradient:${from}-${to}" \
    \( -size "${w}x${h}" -seed "$seed" "plasma:${accent}-${from}" -blur 0x12 \) \
    -compose soft-light -composite \
    -fill "${accent}55" -draw "circle $((w * 3 / 4)),$((h / 4)) $((w * 3 / 4 + w / 4)),$((h / 4))" \
    -fill "#ffffff22" -draw "circle $((w / 4)),$((h / 2)) $((w / 4 + w / 6)),$((h / 2))" \
    -fill "${to}66" -draw "circle $((w / 2)),$((h * 3 / 4)) $((w / 2 + w / 3)),$((h * 3 / 4))" \
    \( -size "${w}x$((h / 3))" gradient:none-#000000cc \) -gravity south -compose over -composite \
    -font "$font_bold" -pointsize "$title_size" -fill white \
    -annotate "+0+$((h / 10))" "$title" \
    -font "$font" -pointsize "$caption_size" -fill "#ffffffcc" \
    -annotate "+0+$((h / 18))" "$caption" \
    -strip -interlace none -quality 86 "$out"
}

# key width height seed from to accent title
genres=(
  "petComedy 600 900 11 #ff9a3c #7a1f5c #ffe066 Pet_Comedy"
  "voiceover 600 900 12 #2b5876 #4e4376 #8fd3f4 Voiceover"
  "talkingPet 506 900 13 #f6d365 #c2410c #fff3b0 Talking_Pet"
  "petChef 600 900 14 #e96443 #904e95 #ffd3a5 Pet_Chef"
  "adSell 413 900 15 #0f9b8e #12355b #b8f2e6 Ad_Sell"
  "greetingCard 600 900 16 #ff758c #ff7eb3 #fff0f5 Greeting_Card"
  "tenderRaising 506 900 17 #a1c4fd #5b6abf #fdfbfb Tender_Raising"
  "counterAttack 600 900 18 #cb2d3e #1a1a2e #ef473a Counter_Attack"
  "sweetContract 600 900 19 #ee9ca7 #6d3b8f #ffdde1 Sweet_Contract"
  "myDay 600 900 20 #56ab2f #1d4e3a #d4fc79 My_Day"
)

manifest="$public/genre-previews/manifest.json"
{
  printf '{\n  "schemaVersion": 1,\n  "source": "Sorvanta mobile genre reference artwork",\n  "images": [\n'
  first=1
  for row in "${genres[@]}"; do
    read -r key w h seed from to accent title <<<"$row"
    file="$public/genre-previews/$key.jpg"
    draw_card "$file" "$w" "$h" "$seed" "$from" "$to" "$accent" "${title//_/ }" "Sorvanta genre"
    bytes=$(stat -c %s "$file")
    sha=$(sha256sum "$file" | cut -d' ' -f1)
    size=$(identify -format '%w %h' "$file")
    read -r width height <<<"$size"
    [ $first -eq 1 ] || printf ',\n'
    first=0
    printf '    {\n      "key": "%s",\n      "file": "%s.jpg",\n      "width": %d,\n      "height": %d,\n      "bytes": %d,\n      "sha256": "%s"\n    }' \
      "$key" "$key" "$width" "$height" "$bytes" "$sha"
  done
  printf '\n  ]\n}\n'
} >"$manifest.tmp"
mv "$manifest.tmp" "$manifest"

# style width height seed from to accent title
styles=(
  "anime 600 900 31 #ff6fb5 #3a2a8c #ffd1ec Anime"
  "cgi3d 600 900 32 #00c6ff #0072ff #c7f0ff CGI_3D"
  "clay 400 400 33 #d9a441 #8c4a2f #f5deb3 Clay"
  "comic 400 400 34 #ffdd00 #e52e2e #ffffff Comic"
  "donghua 600 900 35 #c31432 #240b36 #ffb347 Donghua"
  "photoreal 600 900 36 #606c88 #1f2a38 #e0e6ee Photoreal"
  "realistic 400 400 37 #8e9eab #3e4e5e #eef2f3 Realistic"
  "storybook 600 900 38 #f9d29d #a86f3e #fff6e5 Storybook"
  "webtoon 400 400 39 #43cea2 #185a9d #e0fff4 Webtoon"
)
for row in "${styles[@]}"; do
  read -r style w h seed from to accent title <<<"$row"
  draw_card "$public/style-previews/style-$style-human.jpg" "$w" "$h" "$seed" "$from" "$to" \
    "$accent" "${title//_/ }" "Visual style"
done

# The brand mark: a rounded square with a stylised "S".
convert -size 100x100 xc:none \
  -fill "gradient:#7c5cff-#19c3ff" -draw "roundrectangle 2,2 97,97 22,22" \
  \( -size 100x100 gradient:#7c5cff-#19c3ff \) -compose src-in -composite \
  -compose over -font "$font_bold" -pointsize 64 -fill white -gravity center \
  -annotate +0+2 "S" -strip -define png:exclude-chunks=date,time \
  "PNG32:$public/brand-mark.png"

# The default project cover, also the style sheet's fallback background.
convert -size 1280x720 "gradient:#1b2140-#0c0f16" \
  \( -size 1280x720 -seed 51 "plasma:#3b2f7a-#0c0f16" -blur 0x24 \) \
  -compose soft-light -composite \
  -fill "#7c5cff33" -draw "circle 960,200 1240,200" \
  -fill "#19c3ff22" -draw "circle 300,560 520,560" \
  -font "$font_bold" -pointsize 64 -fill "#ffffffdd" -gravity center \
  -annotate +0-10 "Sorvanta Studio" \
  -font "$font" -pointsize 26 -fill "#ffffff99" -annotate +0+50 "Your next short drama" \
  -strip -quality 82 "$public/default-project-cover.webp"

# The window's default icon, 32 x 32 RGBA, compiled into the program.
icon_source="$root/src/core/window_icon.cpp"
{
  printf '// Generated by scripts/generate-pictures.sh from web/public/brand-mark.png.\n'
  printf '#include "core/window_icon.h"\n\nnamespace sorvanta {\nnamespace {\n\n'
  printf '// clang-format off\n'
  printf 'constexpr std::uint8_t kIcon[kWindowIconSize * kWindowIconSize * 4] = {\n'
  convert "$public/brand-mark.png" -resize 32x32 -depth 8 RGBA:- | od -An -v -tu1 -w16 |
    sed -E 's/^ +//; s/ +/, /g; s/^/    /; s/$/,/'
  printf '};\n// clang-format on\n\n}  // namespace\n\n'
  printf 'std::span<const std::uint8_t> default_window_icon_rgba() { return kIcon; }\n\n'
  printf '}  // namespace sorvanta\n'
} >"$icon_source"

echo "pictures written to $public, window icon to $icon_source"
