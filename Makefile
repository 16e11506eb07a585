# The commands of the README: `make run` starts Quillet, `make test` runs the suite and
# `make install` installs the program; `make sanitize` runs the suite under the sanitizers. Each first installs the Debian packages that are
# missing, then configures and builds.

PACKAGES := cmake g++ ninja-build qt6-base-dev fonts-dejavu-core fonts-liberation \
	xvfb xauth xdotool libxcb1-dev desktop-file-utils libgumbo-dev pkg-config \
	qt6-image-formats-plugins qt6-svg-dev at-spi2-core dbus-daemon clang \
	appstream man-db groff-base qt6-tools-dev qt6-l10n-tools \
	libopencv-imgproc-dev

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
PREFIX := /usr/local

.PHONY: run install test sanitize bench docs deps build browser-deps

# The optimised build of the program alone, started as soon as it is linked. The file panel
# opens in the folder the program starts in: the user's pictures, not this source tree.
run: deps
	cmake --preset release
	cmake --build --preset release --target quillet
	@dir=$$(xdg-user-dir PICTURES 2>/dev/null); \
	[ -n "$$dir" ] && [ "$$dir" != "$$HOME" ] && [ -d "$$dir" ] || dir=$$HOME/Pictures; \
	[ -d "$$dir" ] || dir=$$HOME; \
	cd "$$dir" && exec "$(CURDIR)/build-release/src/app/quillet"

# The same build with its icons, installed stripped under PREFIX; through sudo where PREFIX
# is not writable.
install: deps
	cmake --preset release
	cmake --build --preset release
	@mkdir -p "$(PREFIX)" 2>/dev/null; \
	if [ -w "$(PREFIX)" ]; then sudo=""; else sudo="$(SUDO)"; fi; \
	$$sudo cmake --install build-release --strip --prefix "$(PREFIX)"

test: build browser-deps
	ctest --preset default

# The whole suite built by clang with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize, and run there. Any fault ends its test; tests/lsan.supp lists the only
# leaks forgiven, each inside a system library and with its reason.
sanitize: browser-deps
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

bench: deps
	cmake --preset bench
	cmake --build --preset bench
	@for b in build-bench/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$b"; "$$b" || exit 1; done

# The README's picture of the buttons, drawn off screen in the classic system colours.
docs: deps
	cmake --preset default
	cmake --build --preset default --target buttongallery
	./build/tests/controls/buttongallery docs/buttons.png

build: deps
	cmake --preset default
	cmake --build --preset default

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then sudo=""; \
	  elif command -v sudo >/dev/null 2>&1; then sudo="sudo"; \
	  else echo "Please run as root: apt-get install -y$$missing"; exit 1; fi; \
	  $$sudo apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y --no-install-recommends $$missing; \
	fi

# The browser checks open the generated pages in Debian's chromium through the npm packages
# pinned in tests/browser. Chromium is installed on its own: where it cannot be, the checks
# report themselves skipped instead of failing the whole set-up.
browser-deps: deps
	@command -v npm >/dev/null 2>&1 || { echo "Installing missing packages: nodejs npm"; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends nodejs npm; }
	@command -v chromium >/dev/null 2>&1 || { echo "Installing missing packages: chromium"; \
	  { $(SUDO) apt-get update && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends chromium; } || \
	  echo "WARNING: chromium could not be installed; the browser checks will be skipped."; }
	@[ tests/browser/node_modules/.package-lock.json -nt tests/browser/package-lock.json ] || \
	  (cd tests/browser && npm ci --no-audit --no-fund)
