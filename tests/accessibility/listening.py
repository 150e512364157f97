# SPDX-License-Identifier: GPL-3.0-or-later
"""What a check that listens needs: keys sent to the display at a known time, the sound server's
sink recorded with the time of every sample, and each sound found in the recording by its
waveform, so that a key's letter is known to have come out (and when), not merely some sound."""
import ctypes
import os
import subprocess
import threading
import time
import wave

import numpy

RATE = 22050  # the recording's rate: the rate of the game's sounds
TEMPLATE_SECONDS = 0.018  # how much of a sound's start identifies it; shorter than the fastest keys
# The most of a sound it is matched by: enough to tell the letters apart, short enough that a
# glitch of the recording under load (a few samples lost on the way to it) does not spoil it.
MATCH_SECONDS = 0.12


class Keyboard:
    """Key presses through the XTest extension, each stamped with the time it was sent."""

    def __init__(self):
        self.x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("cannot open the display")

    def code(self, name):
        return self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))

    def press(self, name, modifiers=()):
        """Sends the key (with modifiers held) and gives the time the press left for the display."""
        codes = [self.code(m) for m in modifiers]
        for code in codes:
            self.xtst.XTestFakeKeyEvent(self.display, code, True, 0)
        key = self.code(name)
        self.xtst.XTestFakeKeyEvent(self.display, key, True, 0)
        self.x11.XFlush(self.display)
        sent = time.monotonic()
        self.xtst.XTestFakeKeyEvent(self.display, key, False, 0)
        for code in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.display, code, False, 0)
        self.x11.XSync(self.display, 0)
        return sent


class Recorder:
    """Records the sink's monitor; each chunk is stamped as it arrives, and its samples are timed back
    from that stamp. Times are kept per chunk, not counted from the start: when the server rewinds
    its sink to cut a sound off, the monitor hands on the rendered stretch again, so the recording
    holds more samples than time passed."""

    def __init__(self, device="letters.monitor"):
        self.process = subprocess.Popen(
            ["parec", f"--device={device}", "--format=s16le", f"--rate={RATE}", "--channels=1",
             "--latency-msec=5", "--raw"], stdout=subprocess.PIPE, bufsize=0)
        self.chunks = []
        self.lock = threading.Lock()
        self.thread = threading.Thread(target=self.read, daemon=True)
        self.thread.start()

    def read(self):
        pending = b""
        while True:
            data = self.process.stdout.read(256)
            if not data:
                return
            arrived = time.monotonic()
            data = pending + data
            whole = len(data) // 2 * 2
            pending = data[whole:]
            with self.lock:
                self.chunks.append((arrived, data[:whole]))

    def wait_started(self, timeout=10.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with self.lock:
                if len(self.chunks) > 20:
                    return True
            time.sleep(0.02)
        return False

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.thread.join(timeout=10)

    def samples(self):
        """The whole recording as floats, and the time of each sample."""
        with self.lock:
            chunks = list(self.chunks)
        data = b"".join(chunk for _, chunk in chunks)
        times = numpy.concatenate([arrived - numpy.arange(len(chunk) // 2, 0, -1) / RATE
                                   for arrived, chunk in chunks if chunk]) if chunks else numpy.zeros(0)
        # A chunk that brings more than the time since the last (a stretch rendered again) is
        # timed from the last one's end.
        times = numpy.maximum.accumulate(times) if len(times) else times
        return smoothed(numpy.frombuffer(data, dtype="<i2").astype(numpy.float64)), times


def smoothed(samples):
    """The samples without their highest tones, which the server's resampling on the way to its
    sink and back changes most; the recording and the sounds are compared the same way."""
    return numpy.convolve(samples, numpy.ones(4) / 4, mode="same")


def load_sound(path):
    """A sound file's samples at the recording's rate, as floats."""
    with wave.open(path, "rb") as w:
        rate, channels, width = w.getframerate(), w.getnchannels(), w.getsampwidth()
        frames = w.readframes(w.getnframes())
    if width == 2:
        samples = numpy.frombuffer(frames, dtype="<i2").astype(numpy.float64)
    else:
        samples = (numpy.frombuffer(frames, dtype=numpy.uint8).astype(numpy.float64) - 128) * 256
    if channels == 2:
        samples = samples.reshape(-1, 2).mean(axis=1)
    if rate != RATE:
        positions = numpy.arange(0, len(samples) - 1, rate / RATE)
        samples = numpy.interp(positions, numpy.arange(len(samples)), samples)
    return smoothed(samples)


class Sound:
    """A sound as it is looked for: its samples, and where it starts to be heard."""

    def __init__(self, name, samples):
        self.name = name
        self.samples = samples
        loud = numpy.nonzero(numpy.abs(samples) > 0.05 * numpy.abs(samples).max())[0]
        self.lead = int(loud[0]) if len(loud) else 0

    def template(self, seconds):
        """The stretch of the sound heard in the given time from its first sample."""
        length = max(int(seconds * RATE) - self.lead, int(TEMPLATE_SECONDS * RATE))
        return self.samples[self.lead:self.lead + length]


def best_match(recording, sound, first, last, seconds):
    """The best normalised correlation of the sound's first seconds with the recording, the sound's
    first sample lying between positions first and last, and where that first sample lies."""
    template = sound.template(seconds)
    n = len(template)
    norm = numpy.sqrt(numpy.sum(template ** 2)) or 1.0
    first = max(first + sound.lead, 0)
    last = min(last + sound.lead, len(recording) - n)
    if last <= first or n == 0:
        return 0.0, None
    window = recording[first:last + n]
    # The correlation at every position, through the Fourier transform: the direct sum over long
    # stretches would take minutes.
    size = 1 << int(len(window) + n - 1).bit_length()
    dots = numpy.fft.irfft(numpy.fft.rfft(window, size) * numpy.conj(numpy.fft.rfft(template, size)),
                           size)[:len(window) - n + 1]
    energy = numpy.concatenate(([0.0], numpy.cumsum(window ** 2)))
    norms = numpy.sqrt(numpy.maximum(energy[n:] - energy[:-n], 0.0)) * norm
    scores = numpy.where(norms > 1e-3 * norm, dots / numpy.maximum(norms, 1e-9), 0.0)
    at = int(numpy.argmax(scores))
    return float(scores[at]), first + at - sound.lead


class Heard:
    def __init__(self, key_time, expected, start_time, score, rival, rival_score, recorded=None):
        self.recorded = recorded  # the times the recording covers
        self.key_time = key_time
        self.expected = expected
        self.start_time = start_time
        self.score = score
        self.rival = rival
        self.rival_score = rival_score

    @property
    def latency_ms(self):
        return None if self.start_time is None else (self.start_time - self.key_time) * 1000

    def ok(self, threshold=0.9):
        # Letters that begin alike ("f" and "s" both begin with "e") may fit as well as the letter
        # itself over the stretch heard before the next key; a fit clearly better is another sound.
        return self.start_time is not None and self.score >= threshold and self.score >= self.rival_score - 0.02


def hear(recording, times, keys, sounds, slack=0.3):
    """For each (key time, expected sound name) the sound found starting after the key and before
    the next key (or within slack of the last), matched over the stretch heard of it before the
    next sound starts, with the best of the other sounds there."""
    windows = []
    for i, (key_time, name) in enumerate(keys):
        end_time = keys[i + 1][0] if i + 1 < len(keys) else key_time + slack
        windows.append((int(numpy.searchsorted(times, key_time - 0.001)), int(numpy.searchsorted(times, end_time)),
                        end_time))
    # First where each sound starts, by its first few milliseconds; then how much of it was heard
    # before the next one cut it off, which is what it is matched by.
    starts = [best_match(recording, sounds[name], first, last, TEMPLATE_SECONDS)[1]
              for (_, name), (first, last, _) in zip(keys, windows)]
    heard = []
    for i, (key_time, name) in enumerate(keys):
        first, last, end_time = windows[i]
        following = starts[i + 1] if i + 1 < len(keys) else None
        if starts[i] is not None and following is not None and following > starts[i]:
            seconds = (following - starts[i]) / RATE - 0.002
        else:
            seconds = end_time - key_time - 0.006
        seconds = min(max(seconds, TEMPLATE_SECONDS), MATCH_SECONDS)
        score, at = best_match(recording, sounds[name], first, last, seconds)
        rival, rival_score = None, 0.0
        for other in sounds.values():
            if other.name == name:
                continue
            other_score, _ = best_match(recording, other, first, last, seconds)
            if other_score > rival_score:
                rival, rival_score = other.name, other_score
        start_time = None if at is None else float(times[min(max(at, 0), len(times) - 1)])
        heard.append(Heard(key_time, name, start_time, score, rival, rival_score,
                           (float(times[0]), float(times[-1])) if len(times) else None))
    return heard


def percentile(values, p):
    ordered = sorted(values)
    if not ordered:
        return float("nan")
    return ordered[min(len(ordered) - 1, int(round(p / 100 * (len(ordered) - 1))))]


def sound_server(command, folder):
    here = os.path.dirname(os.path.abspath(__file__))
    subprocess.run([os.path.join(here, "sound_server.sh"), command, folder], check=True)
