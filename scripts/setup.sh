# Shared by scripts/run and scripts/test: installs the Debian packages the build needs and
# configures and builds a build directory. Source it; do not run it.

# The Debian packages the build and the tests need: the compiler and CMake, SDL2 for the
# window, libpng and giflib for the runner's pictures and animations, GoogleTest and Google
# Benchmark, and Xvfb with xdotool, xprop (x11-utils) and xclip (to read the clipboard) for the
# tests that open a real window.
coursework_packages=(
  cmake g++ make
  libsdl2-dev libpng-dev libgif-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-utils xclip
)

# The Debian package (scripts/package): dpkg-shlibdeps for its dependencies, and the checks
# a distribution runs on it.
coursework_package_packages=(dpkg-dev lintian desktop-file-utils appstream)

# The web build (emscripten; python3 serves the page for a look) and its browser tests
# (Debian's Chromium, driven from node by playwright-core from npm).
coursework_web_build_packages=(emscripten python3)
coursework_web_test_packages=(emscripten chromium)
command -v npm >/dev/null 2>&1 || coursework_web_test_packages+=(npm)
coursework_playwright_version=1.66.1

# The fuzz targets (scripts/fuzz): clang and its runtime libraries, libFuzzer among them.
coursework_fuzz_packages=(clang libclang-rt-dev)

# The static analysis and layout check (scripts/lint): clang-tidy and clang-format, and clang
# to configure the fuzz harnesses for it.
coursework_lint_packages=(clang-tidy clang-format clang)

# coursework_web_tests: builds the web module and runs its tests in headless Chromium against
# the pictures of build/bin/replay.
coursework_web_tests() {
  scripts/web build -DCOURSEWORK_WERROR=ON
  local tools=build-web/test-tools installed
  installed=$(sed -n 's/^ *"version": "\(.*\)",$/\1/p' \
              "$tools/node_modules/playwright-core/package.json" 2>/dev/null || true)
  if [ "$installed" != "$coursework_playwright_version" ]; then
    mkdir -p "$tools"
    npm install --prefix "$tools" --no-save --no-audit --no-fund \
      "playwright-core@$coursework_playwright_version" >/dev/null
  fi
  NODE_PATH="$PWD/$tools/node_modules" COURSEWORK_WEB_BUILD=build-web \
    COURSEWORK_REPLAY=build/bin/replay node --test tests/web/
}

coursework_missing_packages() {
  local missing=() package
  for package in "${coursework_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  echo "${missing[@]}"
}

coursework_install_packages() {
  local missing
  missing=$(coursework_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "sudo apt-get install -y $missing"
    exit 1
  fi
  echo "Installing: $missing"
  coursework_apt_get update -qq
  # shellcheck disable=SC2086
  coursework_apt_get install -y -qq $missing >/dev/null
}

# coursework_apt_get ARGUMENTS...: apt-get, waiting its turn while another package tool holds
# the package lock (an unattended upgrade after boot, an install in another terminal): it tries
# again every few seconds for up to ten minutes, and says once that it waits. Any other failure
# is reported at once. apt-get speaks English here whatever the machine's language, so that the
# lock's message is known for what it is.
coursework_apt_get() {
  local errors status said=no started=$SECONDS
  errors=$(mktemp)
  while :; do
    status=0
    LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>"$errors" || status=$?
    if [ "$status" -eq 0 ] ||
       ! grep -qE 'Could not get lock|Unable to acquire the dpkg frontend lock|Unable to lock' \
         "$errors" ||
       [ $((SECONDS - started)) -ge 600 ]; then
      [ "$status" -eq 0 ] || cat "$errors" >&2
      rm -f "$errors"
      return "$status"
    fi
    if [ "$said" = no ]; then
      echo "Waiting for the package lock, which another package tool holds (up to ten minutes)" >&2
      said=yes
    fi
    sleep 5
  done
}

# coursework_build DIR [cmake options...]
coursework_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
