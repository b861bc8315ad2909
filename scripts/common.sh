# Shared by run.sh and test.sh: puts a Debian 12 machine in shape to build
# and run Sorvanta Studio. Source it; it defines functions only.

SORVANTA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Debian packages the build, the tests and the demo need. The Noto fonts
# cover every UI language's script (CJK from fonts-noto-cjk, Thai from
# fonts-noto-core).
SORVANTA_APT_PACKAGES=(
  libgtk-3-dev libwebkit2gtk-4.1-dev libsecret-1-dev libcurl4-openssl-dev nlohmann-json3-dev
  libasio-dev libbrotli-dev libsodium-dev libjpeg62-turbo-dev libpng-dev libwebp-dev libicu-dev
  libgtest-dev libgmock-dev webkit2gtk-driver xvfb xauth gnome-keyring dbus-x11 dbus-daemon
  minisign imagemagick pkg-config ninja-build cmake g++ openssl
  fonts-noto-core fonts-noto-cjk
)

say() { printf '\n==> %s\n' "$*"; }

# Installs the missing packages only; a machine that has them all is left
# alone. Node.js and npm are taken from apt only when there is none at all.
install_system_packages() {
  local missing=() package
  for package in "${SORVANTA_APT_PACKAGES[@]}"; do
    dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
  if [ ${#missing[@]} -eq 0 ]; then
    echo "all system packages present"
    return 0
  fi
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "installing: ${missing[*]}"
  $sudo apt-get update &&
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

check_node() {
  node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= 20 ? 0 : 1)' || {
    echo "Node.js 20 or newer is needed (found $(node --version))" >&2
    return 1
  }
}

# `npm ci` where the packages are missing or older than the lock file: in
# web/ (the page) and at the top (the fake service's PDF library and the
# checks of tests/ and bench/).
install_node_packages() {
  local dir
  for dir in "$SORVANTA_ROOT" "$SORVANTA_ROOT/web"; do
    (
      cd "$dir" || exit 1
      if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
        npm ci --no-audit --no-fund
      else
        echo "packages in $dir up to date"
      fi
    ) || return 1
  done
}

# Runs a command in a private D-Bus session with an unlocked keyring whose
# files live under $1 (a throw-away or demo home), so the user's own keyring
# is never touched. What the bus, the services it starts and the keyring
# daemon print goes to $1/session-bus.log; the command keeps the caller's
# standard output and error.
with_private_keyring() {
  local home="$1" password="$2"
  shift 2
  mkdir -p "$home/data" "$home/config" "$home/cache" "$home/runtime"
  chmod 700 "$home/runtime"
  local log="$home/session-bus.log"
  XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/runtime" dbus-run-session -- bash -c '
      printf "%s" "$0" | gnome-keyring-daemon --unlock --components=secrets >/dev/null ||
        { echo "the private keyring did not start; see $1" >&3; exit 1; }
      shift
      exec "$@" >&4 2>&3 3>&- 4>&-' "$password" "$log" "$@" 4>&1 3>&2 >>"$log" 2>&1
}

# The command prefix that gives a program a screen: none when there is a
# display, else a virtual one.
display_prefix() {
  SORVANTA_DISPLAY_PREFIX=()
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    SORVANTA_DISPLAY_PREFIX=(xvfb-run -a -s "-screen 0 1920x1080x24")
  fi
}
